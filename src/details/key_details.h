#pragma once

#include <QString>
#include <QWidget>

#include <deque>
#include <optional>
#include <vector>

#include "keys/key_press.h"

class QBoxLayout;
class QGridLayout;
class QGroupBox;
class QLabel;
class QToolButton;
class QVBoxLayout;

namespace glyphwell {

class DesktopServices;

// A virtual key in every layer, and the key press that found it, for the details pane. Each value
// is a button that copies it; Tab reaches them, a click leaves the focus where it was.
class KeyDetails : public QWidget {
  Q_OBJECT

 public:
  explicit KeyDetails(DesktopServices& services, QWidget* parent = nullptr);

  // The key of a virtual-key code 1 to 254, or 0 for a press that has none; with a press, what
  // that press said as well.
  void ShowKey(int vk, const std::optional<KeyPressFacts>& press);
  // Lays the key, the press and the key's layers out for `room` pixels. The pane says how wide it
  // is; inside its scroll area this view cannot tell.
  void FitToWidth(int room);

 signals:
  // After a copy: the value's caption and the text handed to the clipboard.
  void copied(const QString& what, const QString& text);

 protected:
  void changeEvent(QEvent* event) override;

 private:
  // What a row shows: a value to copy, or a plain text where there is nothing to copy.
  struct Value {
    QString shown;
    QString copied;  // empty: shown as a text, not a button
  };
  // A caption and its values, perLine to a line (2 for a name with its number; 0: all on one).
  // The rows are made once; the controls of their values are kept and used again for the next
  // key, since making controls anew on every key press costs more than a frame.
  struct Row {
    QString caption;
    QString heard;  // what a reader hears before each value
    QString name;   // controls: caption_<name>, value_<name>_<index>
    std::size_t perLine = 0;
    QVBoxLayout* lines = nullptr;
    std::vector<QWidget*> lineWidgets;
    std::vector<QToolButton*> buttons;
    std::vector<QLabel*> labels;
  };

  Row& AddRow(std::deque<Row>& rows, QGridLayout* grid, const QString& caption, const QString& heard,
              const QString& name, std::size_t perLine = 0);
  // The row's values; none gives a dash.
  void SetRow(Row& row, const std::vector<Value>& values);
  void ShowFacts(int vk);
  void ShowPress(const KeyPressFacts& press);
  void Copy(const QString& caption, const QString& text);
  void ApplyFonts();

  DesktopServices& services_;
  int room_ = 0;
  int shownVk_ = -1;  // whose values the key's layers show
  QGridLayout* layout_ = nullptr;
  QWidget* headerWidget_ = nullptr;
  QBoxLayout* headerLayout_ = nullptr;
  QLabel* constantLabel_ = nullptr;
  QLabel* numberLabel_ = nullptr;
  QLabel* descriptionLabel_ = nullptr;
  QGroupBox* factsWidget_ = nullptr;
  QGridLayout* factsGrid_ = nullptr;
  QGroupBox* pressBox_ = nullptr;
  QGridLayout* pressGrid_ = nullptr;
  // In the order they read. A deque, so that a row stays where it is as others are added.
  std::deque<Row> pressRows_;
  std::deque<Row> factRows_;
};

}  // namespace glyphwell

#pragma once

#include <QString>
#include <QWidget>

#include <optional>
#include <string_view>
#include <vector>

#include "chars/char_facts.h"
#include "keys/key_press.h"

class QBoxLayout;
class QGridLayout;
class QLabel;
class QToolButton;

namespace glyphwell {

class DesktopServices;
class KeyDetails;

// Everything about one character, with a copy button beside each form of it, or about one key in
// every layer. The window docks it beside the tables; it never takes the focus from them on its own.
class DetailsPane : public QWidget {
  Q_OBJECT

 public:
  explicit DetailsPane(DesktopServices& services, QWidget* parent = nullptr);

  // Nothing: the pane says that no character is selected; a surrogate or a value above U+10FFFF,
  // that it is not a character.
  void ShowCodePoint(std::optional<char32_t> codePoint);
  // A row of the key table in every layer; nothing: the pane says that no key is selected.
  void ShowKey(std::optional<int> vk);
  // A key pressed in the key box: its virtual key in every layer, and what the press itself said.
  void ShowKeyPress(const KeyPress& press);

  QSize sizeHint() const override;

 signals:
  // After a copy: which form, by its caption, and the text handed to the clipboard.
  void copied(const QString& what, const QString& text);

 protected:
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // A caption and its value; a form of CharForms also has its copy button.
  struct Row {
    std::string_view key;  // empty for the encodings that are not forms
    QString caption;
    QLabel* captionLabel = nullptr;
    QLabel* valueLabel = nullptr;
    QToolButton* copyButton = nullptr;
  };

  // Its controls are named caption_<name>, value_<name> and copy_<name>; returns the value.
  QLabel* AddRow(std::string_view key, const QString& caption, const QString& name);
  void MakeScrollArea();
  void MakeCharacterView();
  void Copy(const Row& row);
  void ShowNothing(const QString& why);
  void ShowKeyDetails(int vk, const std::optional<KeyPressFacts>& press);
  void NameForReaders();
  void ApplyFonts();
  void ApplyGlyphFont();
  void FitLayoutToWidth();

  DesktopServices& services_;
  std::optional<CharFacts> facts_;

  QWidget* inner_ = nullptr;  // what the pane scrolls, made when the window first says what to show
  QLabel* placeholderLabel_ = nullptr;
  QWidget* detailsWidget_ = nullptr;  // the character's view, made when the first character is shown
  QBoxLayout* detailsLayout_ = nullptr;
  QWidget* headerWidget_ = nullptr;
  QWidget* formsWidget_ = nullptr;
  QLabel* glyphLabel_ = nullptr;
  QLabel* notationLabel_ = nullptr;
  QLabel* nameLabel_ = nullptr;
  QGridLayout* rowsLayout_ = nullptr;
  QLabel* utf16Label_ = nullptr;
  QLabel* windows1252Label_ = nullptr;
  std::vector<Row> rows_;  // in the order they read
  KeyDetails* keyDetails_ = nullptr;  // made when the first key is shown
};

}  // namespace glyphwell

#pragma once

#include <QDialog>
#include <QString>

#include <array>
#include <cstdint>
#include <string>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScreen;

namespace glyphwell {

class DesktopServices;
struct NumberEntry;

// The converter: a whole number typed in one system, shown in all four with a Copy button each.
// Modeless and owned by no window; it deletes itself when closed and closes when the program ends.
class NumberConversionWindow : public QDialog {
  Q_OBJECT

 public:
  // Opens centred on `screen` (the primary screen when none is given); copies go through `services`.
  explicit NumberConversionWindow(DesktopServices& services, QScreen* screen = nullptr);

 signals:
  // A typed or pasted character the chosen system does not allow, at its 0-based place.
  void characterRejected(int position);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void CreateControls();
  void ArrangeControls();
  void SetFocusOrder();
  void PaintResultBoxes();
  void ConvertNumber();
  void NameCharacter(std::int64_t value);
  std::string NumberText() const;
  void CheckDigits();
  void TakeMarkedNumber(const NumberEntry& entry);
  void ShowNote(const QString& note);
  void ChooseSystem();
  void CopyResult(int index);
  QLineEdit* ResultBox(int index) const;

  DesktopServices& services_;
  std::array<QLabel*, 6> infoLabels_{};
  QLabel* characterLabel_ = nullptr;
  QLineEdit* numberBox_ = nullptr;
  QComboBox* systemBox_ = nullptr;
  QLabel* noteLabel_ = nullptr;  // what the last change to the number box came to, when not plain digits
  QGroupBox* resultsFrame_ = nullptr;
  QLineEdit* hexBox_ = nullptr;
  QLineEdit* decBox_ = nullptr;
  QLineEdit* octBox_ = nullptr;
  QLineEdit* binBox_ = nullptr;
  std::array<QPushButton*, 4> copyButtons_{};
  QLineEdit* characterBox_ = nullptr;  // which character the value is, where it can be one
  QCheckBox* alwaysOnTopBox_ = nullptr;
  QLabel* errorLabel_ = nullptr;
  QPushButton* closeButton_ = nullptr;
  std::int16_t lastSystemIndex_ = 0;  // the system the window last acted on
  QString lastValidText_;  // the number text that last passed the digit check
};

}  // namespace glyphwell

#pragma once

#include <QString>
#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;
class QTableView;
class QTimer;

namespace glyphwell {

class DesktopServices;
class FoldingTextEdit;
class InspectionModel;

// Any text, pasted or typed, taken apart into its code points, with what is invisible or unusual
// flagged; a chosen row copies in a chosen form. A window of its own beside `parent`, never modal.
// Closing only hides it, so the text is still there when it is shown again.
class InspectorWindow : public QWidget {
  Q_OBJECT

 public:
  explicit InspectorWindow(DesktopServices& services, QWidget* parent = nullptr);

 protected:
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateControls();
  void ArrangeControls();
  void FitToFont();
  void TextChanged();
  void Inspect();
  void ShowCurrentRow();
  void CopyCurrentRow();
  void ShowSummary(const QString& note = {});

  DesktopServices& services_;
  InspectionModel* model_ = nullptr;
  FoldingTextEdit* textEdit_ = nullptr;
  QTimer* inspectTimer_ = nullptr;
  QTableView* tableView_ = nullptr;
  QLabel* textLabel_ = nullptr;
  QLabel* summaryLabel_ = nullptr;
  QLabel* formLabel_ = nullptr;
  QComboBox* formCombo_ = nullptr;
  QPushButton* copyButton_ = nullptr;
};

}  // namespace glyphwell

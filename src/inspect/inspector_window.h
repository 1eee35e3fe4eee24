#pragma once

#include <QString>
#include <QWidget>

#include <array>
#include <utility>
#include <vector>

#include "inspect/text_facts.h"

class QComboBox;
class QGridLayout;
class QLabel;
class QPushButton;
class QTableView;
class QTimer;
class QToolButton;

namespace glyphwell {

class DesktopServices;
class FoldingTextEdit;
class InspectionModel;

// Any text, pasted or typed, taken apart into its code points grouped into user-perceived
// characters, with what is invisible or unusual flagged; its length as each language counts it, for
// the selected rows too; its normal forms, its scripts and the look-alike letters in words that mix
// them. The chosen rows copy in a chosen form, or as a table. A window of its own beside `parent`,
// never modal. Closing only hides it, so the text is still there when it is shown again.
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
  void ShowSelectionCounts();
  void CopyRows();
  void CopyTable();
  void ShowNormalForm(NormalForm form);
  void CopyNormalForm(NormalForm form);
  void ShowSummary(const QString& note = {});
  QGridLayout* ArrangeCounts();
  // The selected rows as first and last of each range, or the current row alone; none while the
  // rows wait for the text.
  std::vector<std::pair<int, int>> ChosenRows() const;
  // Says on the summary line "copied WHAT as AS", or that WHAT was not copied.
  bool Copy(const QString& text, const QString& what, const QString& as);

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
  QPushButton* copyTableButton_ = nullptr;
  std::array<QLabel*, 4> countCaptions_{};
  std::array<QLabel*, 4> textCounts_{};
  std::array<QLabel*, 4> selectionCounts_{};
  QLabel* textCountsLabel_ = nullptr;
  QLabel* selectionCountsLabel_ = nullptr;
  QLabel* normalLabel_ = nullptr;
  QToolButton* normalButton_ = nullptr;
  QLabel* scriptsLabel_ = nullptr;
};

}  // namespace glyphwell

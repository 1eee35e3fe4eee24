#include "inspect/inspector_window.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QKeySequence>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QStyle>
#include <QTableView>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>
#include <string>

#include "chars/char_forms.h"
#include "inspect/code_points.h"
#include "inspect/folding_text_edit.h"
#include "inspect/inspection_model.h"
#include "inspect/text_facts.h"
#include "lookup/clipboard.h"
#include "services/pictures.h"
#include "services/utf8_text.h"

namespace glyphwell {

namespace {

QString FromView(std::string_view text) { return QStringFromUtf8(text); }

// Up to this many characters the rows follow every key at once. A longer text takes a noticeable
// moment to inspect again, so the keys typed into it in quick succession are inspected together.
constexpr int kInspectAtOnce = 200000;
constexpr int kInspectPauseMs = 200;

// Each count is named by the languages whose length gives it.
constexpr std::array<const char*, 4> kCountCaptions = {"UTF-8 bytes (Go, Rust, C)",
                                                      "UTF-16 units (JavaScript, Java, C# length)",
                                                      "code points (Python)", "user-perceived characters (Swift)"};
constexpr std::array<const char*, 4> kCountNames = {"UTF-8 bytes", "UTF-16 units", "code points",
                                                   "user-perceived characters"};

// A screen reader hears what the count is along with its number: "Text, code points: 3".
void ShowCount(QLabel* label, const QString& of, std::size_t count, const QString& value) {
  label->setText(value);
  label->setAccessibleName(of + QString::fromLatin1(kCountNames[count]) + QStringLiteral(": ") + value);
}

std::array<std::size_t, 4> CountValues(const TextCounts& counts) {
  return {counts.utf8Bytes, counts.utf16Units, counts.codePoints, counts.graphemes};
}

QString FromUtf16(const std::u16string& text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

InspectorWindow::InspectorWindow(DesktopServices& services, QWidget* parent)
    : QWidget(parent, Qt::Window), services_(services) {
  setObjectName(QStringLiteral("frmInspectText"));
  setWindowTitle(QStringLiteral("Inspect Text"));
  setWindowIcon(ProgramIcon());
  // The main window decides when the program ends; an open inspector must not keep it running.
  setAttribute(Qt::WA_QuitOnClose, false);

  CreateControls();
  ArrangeControls();
  FitToFont();
  resize(fontMetrics().averageCharWidth() * 150, fontMetrics().lineSpacing() * 36);
  Inspect();
  textEdit_->setFocus();
}

void InspectorWindow::CreateControls() {
  textLabel_ = new QLabel(QStringLiteral("&Text:"), this);
  textLabel_->setObjectName(QStringLiteral("lblText"));
  textEdit_ = new FoldingTextEdit(this);
  textEdit_->setObjectName(QStringLiteral("txtText"));
  textEdit_->setAccessibleName(QStringLiteral("Text to inspect"));
  textEdit_->setPlaceholderText(QStringLiteral("Paste or type any text"));
  // Tab is a character worth inspecting; Ctrl+Tab leaves the field (see eventFilter).
  textEdit_->setTabChangesFocus(false);
  textEdit_->installEventFilter(this);
  textLabel_->setBuddy(textEdit_);

  model_ = new InspectionModel(this);
  tableView_ = new QTableView(this);
  tableView_->setObjectName(QStringLiteral("tblCodePoints"));
  tableView_->setAccessibleName(QStringLiteral("Code points"));
  tableView_->setModel(model_);
  tableView_->setSelectionBehavior(QAbstractItemView::SelectRows);
  // Shift and Ctrl choose several rows, Ctrl+A all of them.
  tableView_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  tableView_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tableView_->setWordWrap(false);
  tableView_->setTabKeyNavigation(false);
  tableView_->verticalHeader()->hide();
  // Every row is one line: a fixed height spares the view measuring a hundred thousand of them.
  tableView_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  tableView_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  tableView_->horizontalHeader()->setStretchLastSection(true);
  // The user-perceived character comes first: its rows are the code points that make it.
  tableView_->horizontalHeader()->moveSection(InspectionModel::GroupColumn, 0);

  summaryLabel_ = new QLabel(this);
  summaryLabel_->setObjectName(QStringLiteral("lblSummary"));
  summaryLabel_->setTextFormat(Qt::PlainText);
  summaryLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);

  formLabel_ = new QLabel(QStringLiteral("Copy &as:"), this);
  formLabel_->setObjectName(QStringLiteral("lblCopyForm"));
  formCombo_ = new QComboBox(this);
  formCombo_->setObjectName(QStringLiteral("cmbCopyForm"));
  formCombo_->setAccessibleName(QStringLiteral("Copy as"));  // not its value, which is all Qt would say
  for (const CharForm& form : CharForms()) formCombo_->addItem(FromView(form.caption), FromView(form.key));
  formCombo_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  formLabel_->setBuddy(formCombo_);

  copyButton_ = new QPushButton(QStringLiteral("&Copy"), this);
  copyButton_->setObjectName(QStringLiteral("cmdCopy"));
  copyButton_->setAccessibleName(QStringLiteral("Copy the chosen code points"));
  copyButton_->setAutoDefault(false);
  copyTableButton_ = new QPushButton(QStringLiteral("Copy as ta&ble"), this);
  copyTableButton_->setObjectName(QStringLiteral("cmdCopyTable"));
  copyTableButton_->setAccessibleName(QStringLiteral("Copy the chosen rows as a table"));
  copyTableButton_->setToolTip(QStringLiteral("Tab-separated rows with a header, for a spreadsheet or a bug report"));
  copyTableButton_->setAutoDefault(false);

  textCountsLabel_ = new QLabel(QStringLiteral("Text"), this);
  selectionCountsLabel_ = new QLabel(QStringLiteral("Selection"), this);
  for (std::size_t i = 0; i < kCountCaptions.size(); ++i) {
    countCaptions_[i] = new QLabel(QString::fromLatin1(kCountCaptions[i]), this);
    textCounts_[i] = new QLabel(this);
    selectionCounts_[i] = new QLabel(this);
    for (QLabel* value : {textCounts_[i], selectionCounts_[i]}) {
      value->setTextFormat(Qt::PlainText);
      value->setTextInteractionFlags(Qt::TextSelectableByMouse);
      value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
  }
  textCounts_[0]->setObjectName(QStringLiteral("lblTextUtf8"));
  textCounts_[1]->setObjectName(QStringLiteral("lblTextUtf16"));
  textCounts_[2]->setObjectName(QStringLiteral("lblTextCodePoints"));
  textCounts_[3]->setObjectName(QStringLiteral("lblTextGraphemes"));
  selectionCounts_[0]->setObjectName(QStringLiteral("lblSelectionUtf8"));
  selectionCounts_[1]->setObjectName(QStringLiteral("lblSelectionUtf16"));
  selectionCounts_[2]->setObjectName(QStringLiteral("lblSelectionCodePoints"));
  selectionCounts_[3]->setObjectName(QStringLiteral("lblSelectionGraphemes"));

  normalLabel_ = new QLabel(this);
  normalLabel_->setObjectName(QStringLiteral("lblNormalization"));
  normalLabel_->setTextFormat(Qt::PlainText);
  normalLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  normalButton_ = new QToolButton(this);
  normalButton_->setObjectName(QStringLiteral("cmdNormalForms"));
  normalButton_->setText(QStringLiteral("&Normal forms"));
  normalButton_->setAccessibleName(QStringLiteral("Normal forms"));
  normalButton_->setPopupMode(QToolButton::InstantPopup);
  auto* normalMenu = new QMenu(normalButton_);
  normalMenu->setObjectName(QStringLiteral("mnuNormalForms"));
  for (const NormalForm form : kNormalForms) {
    const QString name = FromView(NormalFormName(form));
    QAction* show = normalMenu->addAction(QStringLiteral("Show as %1").arg(name));
    show->setObjectName(QStringLiteral("actShow") + name);
    connect(show, &QAction::triggered, this, [this, form] { ShowNormalForm(form); });
  }
  normalMenu->addSeparator();
  for (const NormalForm form : kNormalForms) {
    const QString name = FromView(NormalFormName(form));
    QAction* copy = normalMenu->addAction(QStringLiteral("Copy as %1").arg(name));
    copy->setObjectName(QStringLiteral("actCopy") + name);
    connect(copy, &QAction::triggered, this, [this, form] { CopyNormalForm(form); });
  }
  normalButton_->setMenu(normalMenu);

  scriptsLabel_ = new QLabel(this);
  scriptsLabel_->setObjectName(QStringLiteral("lblScripts"));
  scriptsLabel_->setTextFormat(Qt::PlainText);
  scriptsLabel_->setWordWrap(true);
  scriptsLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);

  // Ctrl+C in the list copies in the chosen form, where the view would copy the cell's text.
  auto* copyAction = new QAction(QStringLiteral("Copy"), tableView_);
  copyAction->setShortcut(QKeySequence::Copy);
  copyAction->setShortcutContext(Qt::WidgetShortcut);
  tableView_->addAction(copyAction);

  auto* closeShortcut = new QShortcut(QKeySequence::Cancel, this);
  closeShortcut->setContext(Qt::WindowShortcut);
  formCombo_->view()->installEventFilter(this);

  inspectTimer_ = new QTimer(this);
  inspectTimer_->setSingleShot(true);
  inspectTimer_->setInterval(kInspectPauseMs);

  connect(textEdit_, &QPlainTextEdit::textChanged, this, &InspectorWindow::TextChanged);
  connect(inspectTimer_, &QTimer::timeout, this, &InspectorWindow::Inspect);
  connect(closeShortcut, &QShortcut::activated, this, &QWidget::close);
  connect(tableView_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          &InspectorWindow::ShowCurrentRow);
  connect(tableView_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          &InspectorWindow::ShowSelectionCounts);
  connect(formCombo_, &QComboBox::currentIndexChanged, this, [this] { ShowSummary(); });
  connect(copyButton_, &QPushButton::clicked, this, &InspectorWindow::CopyRows);
  connect(copyAction, &QAction::triggered, this, &InspectorWindow::CopyRows);
  connect(copyTableButton_, &QPushButton::clicked, this, &InspectorWindow::CopyTable);
}

void InspectorWindow::ArrangeControls() {
  auto* textPane = new QWidget(this);
  auto* textLayout = new QVBoxLayout(textPane);
  textLayout->setContentsMargins(0, 0, 0, 0);
  textLayout->addWidget(textLabel_);
  textLayout->addWidget(textEdit_);

  // The user decides how much room the text and the rows take.
  auto* splitter = new QSplitter(Qt::Vertical, this);
  splitter->setObjectName(QStringLiteral("splText"));
  splitter->setChildrenCollapsible(false);
  auto* rowsPane = new QWidget(this);
  auto* rowsLayout = new QVBoxLayout(rowsPane);
  rowsLayout->setContentsMargins(0, 0, 0, 0);
  rowsLayout->addLayout(ArrangeCounts());
  auto* normalRow = new QHBoxLayout;
  normalRow->addWidget(normalLabel_, 1);
  normalRow->addWidget(normalButton_);
  rowsLayout->addLayout(normalRow);
  rowsLayout->addWidget(scriptsLabel_);
  rowsLayout->addWidget(tableView_, 1);

  splitter->addWidget(textPane);
  splitter->addWidget(rowsPane);
  splitter->setStretchFactor(0, 1);
  splitter->setStretchFactor(1, 3);

  auto* bottom = new QHBoxLayout;
  bottom->addWidget(summaryLabel_, 1);
  bottom->addWidget(formLabel_);
  bottom->addWidget(formCombo_);
  bottom->addWidget(copyButton_);
  bottom->addWidget(copyTableButton_);

  auto* window = new QVBoxLayout(this);
  window->addWidget(splitter, 1);
  window->addLayout(bottom);

  setTabOrder(textEdit_, normalButton_);
  setTabOrder(normalButton_, tableView_);
  setTabOrder(tableView_, formCombo_);
  setTabOrder(formCombo_, copyButton_);
  setTabOrder(copyButton_, copyTableButton_);
}

// A caption over each count, the whole text's on the first line and the selection's under it.
QGridLayout* InspectorWindow::ArrangeCounts() {
  auto* grid = new QGridLayout;
  grid->addWidget(textCountsLabel_, 1, 0);
  grid->addWidget(selectionCountsLabel_, 2, 0);
  for (int i = 0; i < static_cast<int>(kCountCaptions.size()); ++i) {
    const auto at = static_cast<std::size_t>(i);
    countCaptions_[at]->setAlignment(Qt::AlignRight | Qt::AlignBottom);
    countCaptions_[at]->setWordWrap(true);
    grid->addWidget(countCaptions_[at], 0, i + 1);
    grid->addWidget(textCounts_[at], 1, i + 1);
    grid->addWidget(selectionCounts_[at], 2, i + 1);
    grid->setColumnStretch(i + 1, 1);
  }
  return grid;
}

// Row heights and column widths follow the font, so that they suit any screen's scale.
void InspectorWindow::FitToFont() {
  const QFontMetrics cells = tableView_->fontMetrics();
  const QFontMetrics headers = tableView_->horizontalHeader()->fontMetrics();
  const int margin =
      2 * style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tableView_) + cells.averageCharWidth();
  tableView_->verticalHeader()->setMinimumSectionSize(1);
  tableView_->verticalHeader()->setDefaultSectionSize(cells.height() +
                                                      2 * style()->pixelMetric(QStyle::PM_FocusFrameVMargin) + 2);

  auto fit = [&](int column, const QString& widest) {
    const QString header = model_->headerData(column, Qt::Horizontal).toString();
    const int width = std::max(cells.horizontalAdvance(widest), headers.horizontalAdvance(header));
    tableView_->horizontalHeader()->resizeSection(column, width + 2 * margin);
  };
  fit(InspectionModel::CharacterColumn, QStringLiteral("<NNBSP>"));
  fit(InspectionModel::CodePointColumn, QStringLiteral("U+10FFFF"));
  fit(InspectionModel::NameColumn, QStringLiteral("LATIN CAPITAL LETTER A WITH CIRCUMFLEX"));
  fit(InspectionModel::Utf8Column, QStringLiteral("F0 9F 98 80"));
  fit(InspectionModel::GroupColumn, QStringLiteral("99999  <NBSP>  flag: Germany"));
  textEdit_->setMinimumHeight(3 * textEdit_->fontMetrics().lineSpacing());
}

void InspectorWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) FitToFont();
}

// The field takes Tab as text, so Ctrl+Tab and Ctrl+Shift+Tab move on: a keyboard is never caught.
// Escape on the open list of forms closes the list alone. Qt closes the list at the shortcut check,
// before the key is handed out, and the key then goes to the window and closes it as well; so the
// list keeps the key until it arrives, and closes on it.
bool InspectorWindow::eventFilter(QObject* watched, QEvent* event) {
  const bool key = event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress;
  if (watched == formCombo_->view() && key && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Cancel)) {
    event->accept();
    if (event->type() == QEvent::KeyPress) formCombo_->hidePopup();
    return true;
  }
  if (watched == textEdit_ && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
    if (tab && (key->modifiers() & Qt::ControlModifier)) {
      focusNextPrevChild(key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier));
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void InspectorWindow::TextChanged() {
  copyButton_->setEnabled(false);  // a new text, no row chosen
  copyTableButton_->setEnabled(false);
  if (textEdit_->document()->characterCount() > kInspectAtOnce) {
    inspectTimer_->start();
  } else {
    Inspect();
  }
}

void InspectorWindow::Inspect() {
  inspectTimer_->stop();
  model_->SetText(textEdit_->Text());
  copyButton_->setEnabled(false);
  copyTableButton_->setEnabled(false);
  const std::array<std::size_t, 4> values = CountValues(model_->Counts());
  for (std::size_t i = 0; i < values.size(); ++i) ShowCount(textCounts_[i], QStringLiteral("Text, "), i, QString::number(values[i]));
  const std::u16string_view units = model_->Units();
  normalLabel_->setText(QStringLiteral("Normalization: ") + FromView(NormalFormsText(units)));
  const ScriptFacts scripts = ExamineScripts(units);
  scriptsLabel_->setText(FromView(ScriptsText(scripts)));
  // A warning in bold, as a flagged row is: it reads under every palette.
  QFont font = scriptsLabel_->font();
  font.setBold(scripts.mixedScript || !scripts.lookAlikes.empty());
  scriptsLabel_->setFont(font);
  ShowSelectionCounts();
  ShowSummary();
}

void InspectorWindow::ShowSelectionCounts() {
  const std::vector<std::pair<int, int>> rows = ChosenRows();
  const std::array<std::size_t, 4> values = CountValues(model_->CountRows(rows));
  for (std::size_t i = 0; i < values.size(); ++i) {
    ShowCount(selectionCounts_[i], QStringLiteral("Selection, "), i,
              rows.empty() ? QStringLiteral("\u2014") : QString::number(values[i]));
  }
  const bool chosen = !rows.empty();
  copyButton_->setEnabled(chosen);
  copyTableButton_->setEnabled(chosen);
}

std::vector<std::pair<int, int>> InspectorWindow::ChosenRows() const {
  std::vector<std::pair<int, int>> rows;
  if (inspectTimer_->isActive()) return rows;
  for (const QItemSelectionRange& range : tableView_->selectionModel()->selection()) {
    rows.emplace_back(range.top(), range.bottom());
  }
  if (rows.empty() && tableView_->currentIndex().isValid()) {
    rows.emplace_back(tableView_->currentIndex().row(), tableView_->currentIndex().row());
  }
  // In the order of the text, each row once, whatever order they were chosen in.
  std::sort(rows.begin(), rows.end());
  std::vector<std::pair<int, int>> merged;
  for (const auto& range : rows) {
    if (!merged.empty() && range.first <= merged.back().second + 1) {
      merged.back().second = std::max(merged.back().second, range.second);
    } else {
      merged.push_back(range);
    }
  }
  return merged;
}

void InspectorWindow::ShowSummary(const QString& note) {
  const auto rows = static_cast<std::size_t>(model_->rowCount());
  QString text = FromView(InspectionSummary(rows, model_->FlaggedCount()));
  if (!note.isEmpty()) text += QStringLiteral(" \u2014 ") + note;
  summaryLabel_->setText(text);
}

void InspectorWindow::ShowCurrentRow() {
  const QModelIndex current = tableView_->currentIndex();
  // Rows of a text changed since are not offered for copying: they may no longer be in it.
  const bool chosen = current.isValid() && !inspectTimer_->isActive();
  copyButton_->setEnabled(chosen);
  copyTableButton_->setEnabled(chosen);
  ShowSummary();
  if (!current.isValid() || inspectTimer_->isActive()) return;
  // Where the code point is in the text, without taking the focus from the list.
  textEdit_->SelectInText(model_->OffsetAt(current.row()), model_->LengthAt(current.row()));
}

// The chosen rows in the chosen form, a line each. A row without that form copies nothing at all,
// rather than a list with a gap the user would not see.
void InspectorWindow::CopyRows() {
  if (inspectTimer_->isActive()) Inspect();  // the rows catch up with the text, and none is chosen
  const std::vector<std::pair<int, int>> rows = ChosenRows();
  if (rows.empty()) {
    ShowSummary(QStringLiteral("Choose a code point to copy"));
    return;
  }
  const std::string key = formCombo_->currentData().toString().toStdString();
  const QString caption = formCombo_->currentText();
  QStringList lines;
  QString notation;
  for (const auto& [first, last] : rows) {
    for (int row = first; row <= last; ++row) {
      notation = model_->data(model_->index(row, InspectionModel::CodePointColumn)).toString();
      const std::optional<std::string> text = CharFormText(key, model_->CodePointAt(row));
      if (!text) {
        ShowSummary(QStringLiteral("%1 has no form \u201C%2\u201D; nothing copied").arg(notation, caption));
        return;
      }
      lines << FromView(*text);
    }
  }
  const QString what = lines.size() == 1 ? notation : QStringLiteral("%1 code points").arg(lines.size());
  Copy(lines.join(QLatin1Char('\n')), what, caption);
}

// The chosen rows as the list shows them, tab-separated under a line of the columns' names.
void InspectorWindow::CopyTable() {
  if (inspectTimer_->isActive()) Inspect();
  const std::vector<std::pair<int, int>> rows = ChosenRows();
  if (rows.empty()) {
    ShowSummary(QStringLiteral("Choose the rows to copy"));
    return;
  }
  // The columns in the order the list shows them.
  const QHeaderView* header = tableView_->horizontalHeader();
  QStringList cells;
  for (int column = 0; column < InspectionModel::ColumnCount; ++column) {
    cells << model_->headerData(header->logicalIndex(column), Qt::Horizontal).toString();
  }
  QString table = cells.join(QLatin1Char('\t')) + QLatin1Char('\n');
  int count = 0;
  for (const auto& [first, last] : rows) {
    for (int row = first; row <= last; ++row, ++count) {
      cells.clear();
      for (int column = 0; column < InspectionModel::ColumnCount; ++column) {
        cells << model_->data(model_->index(row, header->logicalIndex(column))).toString();
      }
      table += cells.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
  }
  Copy(table, count == 1 ? QStringLiteral("1 row") : QStringLiteral("%1 rows").arg(count), QStringLiteral("a table"));
}

void InspectorWindow::ShowNormalForm(NormalForm form) {
  if (inspectTimer_->isActive()) Inspect();
  // Through the field, so that Ctrl+Z brings the text as it was back.
  textEdit_->ReplaceText(FromUtf16(Normalize(model_->Units(), form)));
  if (inspectTimer_->isActive()) Inspect();
  ShowSummary(QStringLiteral("shown as %1").arg(FromView(NormalFormName(form))));
}

void InspectorWindow::CopyNormalForm(NormalForm form) {
  if (inspectTimer_->isActive()) Inspect();
  Copy(FromUtf16(Normalize(model_->Units(), form)), QStringLiteral("the text"), FromView(NormalFormName(form)));
}

// The forms are UTF-8, and the character form holds any character, beyond Windows-1252. What went
// wrong on the way to the clipboard has had its message: the line only says nothing went.
bool InspectorWindow::Copy(const QString& text, const QString& what, const QString& as) {
  if (!SetClipboardUnicodeText(services_, text)) {
    ShowSummary(QStringLiteral("%1 not copied").arg(what));
    return false;
  }
  ShowSummary(QStringLiteral("copied %1 as %2").arg(what, as));
  return true;
}

}  // namespace glyphwell

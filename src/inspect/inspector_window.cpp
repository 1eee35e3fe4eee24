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
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QStyle>
#include <QTableView>
#include <QTextDocument>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>
#include <string>

#include "chars/char_forms.h"
#include "inspect/code_points.h"
#include "inspect/folding_text_edit.h"
#include "inspect/inspection_model.h"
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
  resize(fontMetrics().averageCharWidth() * 110, fontMetrics().lineSpacing() * 32);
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
  tableView_->setSelectionMode(QAbstractItemView::SingleSelection);
  tableView_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tableView_->setWordWrap(false);
  tableView_->setTabKeyNavigation(false);
  tableView_->verticalHeader()->hide();
  // Every row is one line: a fixed height spares the view measuring a hundred thousand of them.
  tableView_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  tableView_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  tableView_->horizontalHeader()->setStretchLastSection(true);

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
  copyButton_->setAccessibleName(QStringLiteral("Copy the chosen code point"));
  copyButton_->setAutoDefault(false);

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
  connect(formCombo_, &QComboBox::currentIndexChanged, this, [this] { ShowSummary(); });
  connect(copyButton_, &QPushButton::clicked, this, &InspectorWindow::CopyCurrentRow);
  connect(copyAction, &QAction::triggered, this, &InspectorWindow::CopyCurrentRow);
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
  splitter->addWidget(textPane);
  splitter->addWidget(tableView_);
  splitter->setStretchFactor(0, 1);
  splitter->setStretchFactor(1, 3);

  auto* bottom = new QHBoxLayout;
  bottom->addWidget(summaryLabel_, 1);
  bottom->addWidget(formLabel_);
  bottom->addWidget(formCombo_);
  bottom->addWidget(copyButton_);

  auto* window = new QVBoxLayout(this);
  window->addWidget(splitter, 1);
  window->addLayout(bottom);

  setTabOrder(textEdit_, tableView_);
  setTabOrder(tableView_, formCombo_);
  setTabOrder(formCombo_, copyButton_);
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
  ShowSummary();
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
  copyButton_->setEnabled(current.isValid() && !inspectTimer_->isActive());
  ShowSummary();
  if (!current.isValid() || inspectTimer_->isActive()) return;
  // Where the code point is in the text, without taking the focus from the list.
  textEdit_->SelectInText(model_->OffsetAt(current.row()), model_->LengthAt(current.row()));
}

void InspectorWindow::CopyCurrentRow() {
  if (inspectTimer_->isActive()) Inspect();  // the rows catch up with the text, and none is chosen
  const QModelIndex current = tableView_->currentIndex();
  if (!current.isValid()) {
    ShowSummary(QStringLiteral("Choose a code point to copy"));
    return;
  }
  const char32_t cp = model_->CodePointAt(current.row());
  const QString key = formCombo_->currentData().toString();
  const QString caption = formCombo_->currentText();
  const QString notation = model_->data(current.siblingAtColumn(InspectionModel::CodePointColumn)).toString();
  const std::optional<std::string> text = CharFormText(key.toStdString(), cp);
  if (!text) {
    ShowSummary(QStringLiteral("%1 has no form \u201C%2\u201D; nothing copied").arg(notation, caption));
    return;
  }
  // The forms are UTF-8, and the character form holds any character, beyond Windows-1252. What
  // went wrong on the way to the clipboard has had its message: the line only says nothing went.
  if (!SetClipboardUnicodeText(services_, FromView(*text))) {
    ShowSummary(QStringLiteral("%1 not copied").arg(notation));
    return;
  }
  ShowSummary(QStringLiteral("copied %1 as %2").arg(notation, caption));
}

}  // namespace glyphwell

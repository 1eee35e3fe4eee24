/*
 * Builds a modal dialog of four group boxes (output format, table, columns, range) and two
 * buttons, and runs the export when Export is pressed. ExportTable asks the desktop services for a
 * file name and renders the whole export into memory with WriteExport. It then hands the bytes to
 * a BackgroundFileWrite whose Run spins its own event loop. While that write runs, the choices are
 * disabled and reject only cancels the write, so the dialog cannot close under it. The table list
 * drives UpdateColumnChoices, which relabels the leading box and shows the HTML2 box only for the
 * HTML table.
 */
#include "export/export_table_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QVBoxLayout>

#include <cerrno>
#include <sstream>
#include <utility>

#include "export/export_file.h"
#include "services/app_state.h"
#include "services/path_text.h"
#include "tables/categories.h"

namespace glyphwell {

namespace {

// The parent takes ownership, so no caller deletes the box; `checked` is the preset, and the
// presets used below match ExportChoices' defaults.
QCheckBox* AddCheckBox(QWidget* parent, const QString& text, const char* name, bool checked) {
  auto* box = new QCheckBox(text, parent);
  box->setObjectName(name);
  box->setChecked(checked);
  return box;
}

// Starts unchecked; radio buttons with one parent are auto-exclusive, so each group box forms its
// own choice.
QRadioButton* AddOption(QWidget* parent, const QString& text, const char* name) {
  auto* option = new QRadioButton(text, parent);
  option->setObjectName(name);
  return option;
}

// Beside the program while the settings live there too; otherwise the program's folder is no place
// of the user's (/usr/bin), and the documents folder, or the home folder without one, is.
// A program folder whose name is no text cannot be offered as one either.
QString ExportFolder(const AppState& state) {
  // Whole paths are compared, so a settings.ini in any other folder sends the proposal to the
  // documents folder.
  if (state.SettingsPath == state.AppFolder / "settings.ini") {
    if (const std::optional<QString> folder = ExactPathText(state.AppFolder)) return *folder;
  }
  QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  // A documents location Qt cannot name, or one not yet created, falls back to the home folder.
  if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
  folder = QDir::toNativeSeparators(folder);
  // The caller appends the file name directly, so a separator is ensured: "/home/a" becomes
  // "/home/a/" and then "/home/a/asciitable.txt".
  return folder.endsWith(QDir::separator()) ? folder : folder + QDir::separator();
}

}  // namespace

// CustomizeWindowHint with only the title and close hints leaves out the minimize and maximize
// buttons.
ExportTableDialog::ExportTableDialog(AppState& state, std::function<BoxStates()> boxStates, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      state_(state),
      boxStates_(std::move(boxStates)) {
  setObjectName("frmExportTable");
  setWindowTitle(tr("Export Table to File"));
  setModal(true);

  auto* top = new QHBoxLayout;
  top->addWidget(CreateOutputFrame());
  top->addWidget(CreateTableFrame());

  exportButton_ = new QPushButton(tr("E&xport "), this);
  exportButton_->setObjectName("cmdExport");
  cancelButton_ = new QPushButton(tr("&Cancel"), this);
  cancelButton_->setObjectName("cmdCancel");
  // No default button: Enter on a box or an option must not start an export. A dialog makes its
  // first auto-default button the default when shown, so neither button is one; Enter on a
  // focused button still presses it (keyPressEvent).
  for (QPushButton* button : {exportButton_, cancelButton_}) button->setAutoDefault(false);
  auto* buttons = new QVBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(exportButton_);
  buttons->addWidget(cancelButton_);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(CreateRangeFrame(), 1);
  bottom->addLayout(buttons);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(CreateColumnsFrame());
  layout->addLayout(bottom);
  // The layout holds the dialog at its size hint; with html2Box_ keeping its place, that size is
  // the same for every table.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // Must follow every Create call, since it reads the member pointers those calls set.
  SetFocusOrder();
  connect(exportButton_, &QPushButton::clicked, this, &ExportTableDialog::ExportTable);
  connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
  connect(tableTypeBox_, &QComboBox::currentIndexChanged, this, &ExportTableDialog::UpdateColumnChoices);

  // Every opening starts from the table on show.
  const TableKind opened = state_.OpenedTable;
  // Kinds are one above the list index, so kind 2 selects row 1; a kind IsTableKind rejects leaves
  // the list at row 0.
  if (IsTableKind(static_cast<int>(opened))) tableTypeBox_->setCurrentIndex(static_cast<int>(opened) - 1);
  // Needed even though the signal is connected: when the first table is opened, setCurrentIndex(0)
  // changes nothing and emits nothing.
  UpdateColumnChoices();
  htmlOption_->setFocus();
}

void ExportTableDialog::reject() {
  // Cancel only asks the write to stop; Run returns later with ECANCELED, and a second Escape
  // meanwhile just cancels again.
  if (write_.Running()) {
    write_.Cancel();
    return;
  }
  QDialog::reject();
}

void ExportTableDialog::SetChoicesEnabled(bool enabled) {
  // The Cancel button is left out, so it stays usable to stop a running write.
  QWidget* const choices[] = {outputFrame_, tableFrame_, columnsFrame_, rangeFrame_, exportButton_};
  for (QWidget* choice : choices) choice->setEnabled(enabled);
}

void ExportTableDialog::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  // With KeypadModifier masked off, keypad Enter counts as plain; Shift+Enter or Ctrl+Enter go on
  // to QDialog. Plain Enter on anything but an enabled button is consumed, so it neither starts an
  // export nor reaches QDialog's own handling.
  if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
    if (auto* button = qobject_cast<QPushButton*>(focusWidget()); button && button->isEnabled()) button->click();
    return;
  }
  QDialog::keyPressEvent(event);
}

QGroupBox* ExportTableDialog::CreateOutputFrame() {
  outputFrame_ = new QGroupBox(tr("&Output"), this);
  outputFrame_->setObjectName("fraOutPut");
  // None of these options is checked here, so Format() answers Text until the user picks one.
  htmlOption_ = AddOption(outputFrame_, tr("&HTML Format"), "optHTML");
  textOption_ = AddOption(outputFrame_, tr("&TXT Format"), "optTXT");
  utf8Option_ = AddOption(outputFrame_, tr("&UTF-8 Text"), "optUTF8");
  csvOption_ = AddOption(outputFrame_, tr("C&SV"), "optCSV");
  markdownOption_ = AddOption(outputFrame_, tr("&Markdown Table"), "optMarkdown");
  auto* layout = new QVBoxLayout(outputFrame_);
  for (QRadioButton* option : {htmlOption_, textOption_, utf8Option_, csvOption_, markdownOption_}) {
    layout->addWidget(option);
  }
  return outputFrame_;
}

QGroupBox* ExportTableDialog::CreateTableFrame() {
  tableFrame_ = new QGroupBox(tr("&Table Type"), this);
  tableFrame_->setObjectName("fraTable");
  tableTypeBox_ = new QComboBox(tableFrame_);
  tableTypeBox_->setObjectName("cmbTableType");
  tableTypeBox_->setAccessibleName(tr("Table Type"));  // not its value, which is all Qt would say
  // Indices 0 to 2 are the writers' table indices; the size is passed explicitly because a
  // string_view need not end in a null.
  for (int index = 0; index < 3; ++index) {
    const std::string_view title = ExportTableTitle(index);
    tableTypeBox_->addItem(QString::fromLatin1(title.data(), static_cast<qsizetype>(title.size())));
  }
  auto* layout = new QVBoxLayout(tableFrame_);
  layout->addWidget(tableTypeBox_);
  layout->addStretch(1);
  return tableFrame_;
}

QGroupBox* ExportTableDialog::CreateColumnsFrame() {
  columnsFrame_ = new QGroupBox(tr("&Columns"), this);
  columnsFrame_->setObjectName("fraColumns");
  // The leading columns are always written; the box only says so.
  leadingColumnBox_ = AddCheckBox(columnsFrame_, tr("&Constant"), "chkConstantCharHTML", true);
  // Disabled so it cannot be unchecked; Choices() never reads it.
  leadingColumnBox_->setEnabled(false);
  html2Box_ = AddCheckBox(columnsFrame_, tr("&HTML2"), "chkHTML2", true);
  // Keep its place while hidden, so the dialog does not change size with the table.
  QSizePolicy keepPlace = html2Box_->sizePolicy();
  keepPlace.setRetainSizeWhenHidden(true);
  html2Box_->setSizePolicy(keepPlace);
  descriptionBox_ = AddCheckBox(columnsFrame_, tr("D&escription"), "chkDescription", true);
  decimalBox_ = AddCheckBox(columnsFrame_, tr("&Decimal Value"), "chkDecimal", true);
  hexadecimalBox_ = AddCheckBox(columnsFrame_, tr("&Hexadecimal Value"), "chkHexadecimal", true);
  octalBox_ = AddCheckBox(columnsFrame_, tr("&Octal Value"), "chkOctal", false);
  binaryBox_ = AddCheckBox(columnsFrame_, tr("&Binary Value"), "chkBinary", false);

  auto* layout = new QGridLayout(columnsFrame_);
  layout->addWidget(leadingColumnBox_, 0, 0);
  layout->addWidget(html2Box_, 1, 0);
  // Row 2 of the first column stays empty, so Description sits level with Binary in row 3.
  layout->addWidget(descriptionBox_, 3, 0);
  layout->addWidget(decimalBox_, 0, 1);
  layout->addWidget(hexadecimalBox_, 1, 1);
  layout->addWidget(octalBox_, 2, 1);
  layout->addWidget(binaryBox_, 3, 1);
  layout->setColumnStretch(0, 1);
  layout->setColumnStretch(1, 1);
  return columnsFrame_;
}

QGroupBox* ExportTableDialog::CreateRangeFrame() {
  rangeFrame_ = new QGroupBox(tr("&Range"), this);
  rangeFrame_->setObjectName("fraRange");
  wholeTableOption_ = AddOption(rangeFrame_, tr("&Whole Table"), "optWholeTable");
  // Checked to match ExportChoices' default of currentTable false.
  wholeTableOption_->setChecked(true);
  currentTableOption_ = AddOption(rangeFrame_, tr("&Current Table"), "optCurrentTable");
  auto* layout = new QVBoxLayout(rangeFrame_);
  layout->addWidget(wholeTableOption_);
  layout->addWidget(currentTableOption_);
  return rangeFrame_;
}

void ExportTableDialog::SetFocusOrder() {
  const QWidget* order[] = {htmlOption_, textOption_, utf8Option_, csvOption_, markdownOption_,
                            tableTypeBox_, leadingColumnBox_, html2Box_, descriptionBox_, decimalBox_,
                            hexadecimalBox_, octalBox_, binaryBox_, wholeTableOption_, currentTableOption_,
                            exportButton_, cancelButton_};
  // Each neighbouring pair is linked, so the 17 widgets take 16 setTabOrder calls, each placing
  // the second widget right after the first.
  for (std::size_t i = 1; i < std::size(order); ++i) {
    setTabOrder(const_cast<QWidget*>(order[i - 1]), const_cast<QWidget*>(order[i]));
  }
}

void ExportTableDialog::UpdateColumnChoices() {
  // Only index 1, the HTML table, has the HTML2 column. An index of -1 from an empty list matches
  // no case and changes nothing.
  switch (tableTypeBox_->currentIndex()) {
    case 0:
      leadingColumnBox_->setText(tr("&Character"));
      html2Box_->hide();
      break;
    case 1:
      leadingColumnBox_->setText(tr("&Char + HTML"));
      html2Box_->show();
      break;
    case 2:
      leadingColumnBox_->setText(tr("&Constant"));
      html2Box_->hide();
      break;
    default: break;
  }
}

ExportChoices ExportTableDialog::Choices() const {
  ExportChoices choices;
  choices.tableIndex = tableTypeBox_->currentIndex();
  choices.html2 = html2Box_->isChecked();
  choices.decimal = decimalBox_->isChecked();
  choices.hexadecimal = hexadecimalBox_->isChecked();
  choices.octal = octalBox_->isChecked();
  choices.binary = binaryBox_->isChecked();
  choices.description = descriptionBox_->isChecked();
  choices.currentTable = currentTableOption_->isChecked();
  // tableIndex + 1 is the TableKind, as in the constructor; for a whole-table export `marks` stays
  // all false.
  if (choices.currentTable && IsTableKind(choices.tableIndex + 1)) {
    // The main window's boxes for that table decide, whether or not it is on show.
    choices.marks = MarkedCodes(static_cast<TableKind>(choices.tableIndex + 1), boxStates_());
  }
  return choices;
}

ExportFormat ExportTableDialog::Format() const {
  if (htmlOption_->isChecked()) return ExportFormat::Html;
  if (utf8Option_->isChecked()) return ExportFormat::Utf8Text;
  if (csvOption_->isChecked()) return ExportFormat::Csv;
  if (markdownOption_->isChecked()) return ExportFormat::Markdown;
  // Also reached when no option is checked, as at the first opening.
  return ExportFormat::Text;
}

void ExportTableDialog::ExportTable() {
  const ExportFormat format = Format();
  const int table = tableTypeBox_->currentIndex();
  // For index 1 and HTML this is e.g. "/home/a/Documents/htmltable.html".
  const QString proposed = ExportFolder(state_) + QString::fromStdString(ExportFileName(table, format));
  // The extension keeps its dot, so HTML gives the filter "*.html".
  const QString filter = QStringLiteral("*") + QString::fromLatin1(ExportFileExtension(format));
  DesktopServices& services = state_.Services;
  const QString fileName = services.AskSaveFile(this, proposed, filter);
  if (fileName.isEmpty()) return;

  // The export is built whole in memory, so a writer that throws does so before the file is
  // touched.
  std::ostringstream bytes;
  try {
    WriteExport(bytes, format, Choices());
  } catch (const std::invalid_argument&) {
    return;  // no table chosen: nothing to write
  }
  // Written while the windows go on answering: a pipe or device may take its bytes slowly, and the
  // user may cancel it.
  const QPointer<QWidget> focused = focusWidget();
  // Disabling the Export button keeps a second export from starting while Run's loop delivers
  // events.
  SetChoicesEnabled(false);
  // Blocks here until the write ends, while reject and key presses are still handled; the rvalue
  // str() lets the stream move its buffer out.
  const FileError error = write_.Run(fileName, std::move(bytes).str());
  SetChoicesEnabled(true);
  if (focused) focused->setFocus();
  if (error.number == ECANCELED) return;  // the user's own choice: the dialog stays as it was
  if (error) {
    // A link loop is met somewhere along the links the name leads through: the name is worth giving.
    const QString description =
        error.number == ELOOP ? QStringLiteral("%1: %2").arg(error.description, fileName) : error.description;
    // The text ends in the error's number and description, as in "<number> - <description>", after
    // a blank line.
    services.ShowMessage(tr("Error has happened while exporting table. ") +
                             QStringLiteral("\r\n\r\n%1 - %2").arg(error.number).arg(description),
                         MessageIcon::None, MessageButtons::Ok, QString(), this);
    return;
  }

  const QString question = tr("Export to ") + fileName + tr(" done!") + QStringLiteral("\r\n\r\n") +
                           tr("Do you want to open this file?");
  if (services.ShowMessage(question, MessageIcon::Question, MessageButtons::YesNo, QString(), this) ==
      MessageAnswer::Yes) {
    // Opening is only offered after a successful write, and only a Yes answer opens the file.
    services.Open(fileName);
  }
  // Accepted after either answer, so the dialog closes only after a successful write.
  accept();
}

}  // namespace glyphwell

#include "export/export_table_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QVBoxLayout>

#include <sstream>

#include "export/export_file.h"
#include "services/app_state.h"
#include "services/path_text.h"
#include "tables/categories.h"
#include "tables/category_panel.h"

namespace glyphwell {

namespace {

QCheckBox* AddCheckBox(QWidget* parent, const QString& text, const char* name, bool checked) {
  auto* box = new QCheckBox(text, parent);
  box->setObjectName(name);
  box->setChecked(checked);
  return box;
}

QRadioButton* AddOption(QWidget* parent, const QString& text, const char* name) {
  auto* option = new QRadioButton(text, parent);
  option->setObjectName(name);
  return option;
}

// Beside the program while the settings live there too; otherwise the program's folder is no place
// of the user's (/usr/bin), and the documents folder, or the home folder without one, is.
// A program folder whose name is no text cannot be offered as one either.
QString ExportFolder(const AppState& state) {
  if (state.SettingsPath == state.AppFolder / "settings.ini") {
    if (const std::optional<QString> folder = ExactPathText(state.AppFolder)) return *folder;
  }
  QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
  folder = QDir::toNativeSeparators(folder);
  return folder.endsWith(QDir::separator()) ? folder : folder + QDir::separator();
}

}  // namespace

ExportTableDialog::ExportTableDialog(AppState& state, const CategoryPanel& categories, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      state_(state),
      categories_(categories) {
  setObjectName("frmExportTable");
  setWindowTitle(tr("Export Table to File"));
  setModal(true);

  auto* top = new QHBoxLayout;
  top->addWidget(CreateOutputFrame());
  top->addWidget(CreateTableFrame());

  cmdExport = new QPushButton(tr("E&xport "), this);
  cmdExport->setObjectName("cmdExport");
  cmdCancel = new QPushButton(tr("&Cancel"), this);
  cmdCancel->setObjectName("cmdCancel");
  // No default button: Enter on a box or an option must not start an export. A dialog makes its
  // first auto-default button the default when shown, so neither button is one; Enter on a
  // focused button still presses it (keyPressEvent).
  for (QPushButton* button : {cmdExport, cmdCancel}) button->setAutoDefault(false);
  auto* buttons = new QVBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(cmdExport);
  buttons->addWidget(cmdCancel);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(CreateRangeFrame(), 1);
  bottom->addLayout(buttons);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(CreateColumnsFrame());
  layout->addLayout(bottom);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  SetFocusOrder();
  connect(cmdExport, &QPushButton::clicked, this, &ExportTableDialog::ExportTable);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(cmbTableType, &QComboBox::currentIndexChanged, this, &ExportTableDialog::UpdateColumnChoices);

  // Every opening starts from the table on show.
  const TableKind opened = state_.OpenedTable;
  if (IsTableKind(static_cast<int>(opened))) cmbTableType->setCurrentIndex(static_cast<int>(opened) - 1);
  UpdateColumnChoices();
  optHTML->setFocus();
}

void ExportTableDialog::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
    if (auto* button = qobject_cast<QPushButton*>(focusWidget()); button && button->isEnabled()) button->click();
    return;
  }
  QDialog::keyPressEvent(event);
}

QGroupBox* ExportTableDialog::CreateOutputFrame() {
  fraOutPut = new QGroupBox(tr("&Output"), this);
  fraOutPut->setObjectName("fraOutPut");
  optHTML = AddOption(fraOutPut, tr("&HTML Format"), "optHTML");
  optTXT = AddOption(fraOutPut, tr("&TXT Format"), "optTXT");
  auto* layout = new QVBoxLayout(fraOutPut);
  layout->addWidget(optHTML);
  layout->addWidget(optTXT);
  return fraOutPut;
}

QGroupBox* ExportTableDialog::CreateTableFrame() {
  fraTable = new QGroupBox(tr("&Table Type"), this);
  fraTable->setObjectName("fraTable");
  cmbTableType = new QComboBox(fraTable);
  cmbTableType->setObjectName("cmbTableType");
  cmbTableType->setAccessibleName(tr("Table Type"));  // not its value, which is all Qt would say
  for (int index = 0; index < 3; ++index) {
    const std::string_view title = ExportTableTitle(index);
    cmbTableType->addItem(QString::fromLatin1(title.data(), static_cast<qsizetype>(title.size())));
  }
  auto* layout = new QVBoxLayout(fraTable);
  layout->addWidget(cmbTableType);
  layout->addStretch(1);
  return fraTable;
}

QGroupBox* ExportTableDialog::CreateColumnsFrame() {
  fraColumns = new QGroupBox(tr("&Columns"), this);
  fraColumns->setObjectName("fraColumns");
  // The leading columns are always written; the box only says so.
  chkConstantCharHTML = AddCheckBox(fraColumns, tr("&Constant"), "chkConstantCharHTML", true);
  chkConstantCharHTML->setEnabled(false);
  chkHTML2 = AddCheckBox(fraColumns, tr("&HTML2"), "chkHTML2", true);
  // Keep its place while hidden, so the dialog does not change size with the table.
  QSizePolicy keepPlace = chkHTML2->sizePolicy();
  keepPlace.setRetainSizeWhenHidden(true);
  chkHTML2->setSizePolicy(keepPlace);
  chkDescription = AddCheckBox(fraColumns, tr("D&escription"), "chkDescription", true);
  chkDecimal = AddCheckBox(fraColumns, tr("&Decimal Value"), "chkDecimal", true);
  chkHexadecimal = AddCheckBox(fraColumns, tr("&Hexadecimal Value"), "chkHexadecimal", true);
  chkOctal = AddCheckBox(fraColumns, tr("&Octal Value"), "chkOctal", false);
  chkBinary = AddCheckBox(fraColumns, tr("&Binary Value"), "chkBinary", false);

  auto* layout = new QGridLayout(fraColumns);
  layout->addWidget(chkConstantCharHTML, 0, 0);
  layout->addWidget(chkHTML2, 1, 0);
  layout->addWidget(chkDescription, 3, 0);
  layout->addWidget(chkDecimal, 0, 1);
  layout->addWidget(chkHexadecimal, 1, 1);
  layout->addWidget(chkOctal, 2, 1);
  layout->addWidget(chkBinary, 3, 1);
  layout->setColumnStretch(0, 1);
  layout->setColumnStretch(1, 1);
  return fraColumns;
}

QGroupBox* ExportTableDialog::CreateRangeFrame() {
  fraRange = new QGroupBox(tr("&Range"), this);
  fraRange->setObjectName("fraRange");
  optWholeTable = AddOption(fraRange, tr("&Whole Table"), "optWholeTable");
  optWholeTable->setChecked(true);
  optCurrentTable = AddOption(fraRange, tr("&Current Table"), "optCurrentTable");
  auto* layout = new QVBoxLayout(fraRange);
  layout->addWidget(optWholeTable);
  layout->addWidget(optCurrentTable);
  return fraRange;
}

void ExportTableDialog::SetFocusOrder() {
  const QWidget* order[] = {optHTML,        optTXT,     cmbTableType, chkConstantCharHTML, chkHTML2,
                            chkDescription, chkDecimal, chkHexadecimal, chkOctal,          chkBinary,
                            optWholeTable,  optCurrentTable, cmdExport, cmdCancel};
  for (std::size_t i = 1; i < std::size(order); ++i) {
    setTabOrder(const_cast<QWidget*>(order[i - 1]), const_cast<QWidget*>(order[i]));
  }
}

void ExportTableDialog::UpdateColumnChoices() {
  switch (cmbTableType->currentIndex()) {
    case 0:
      chkConstantCharHTML->setText(tr("&Character"));
      chkHTML2->hide();
      break;
    case 1:
      chkConstantCharHTML->setText(tr("&Char + HTML"));
      chkHTML2->show();
      break;
    case 2:
      chkConstantCharHTML->setText(tr("&Constant"));
      chkHTML2->hide();
      break;
    default: break;
  }
}

ExportChoices ExportTableDialog::Choices() const {
  ExportChoices choices;
  choices.tableIndex = cmbTableType->currentIndex();
  choices.html2 = chkHTML2->isChecked();
  choices.decimal = chkDecimal->isChecked();
  choices.hexadecimal = chkHexadecimal->isChecked();
  choices.octal = chkOctal->isChecked();
  choices.binary = chkBinary->isChecked();
  choices.description = chkDescription->isChecked();
  choices.currentTable = optCurrentTable->isChecked();
  if (choices.currentTable && IsTableKind(choices.tableIndex + 1)) {
    // The main window's boxes for that table decide, whether or not it is on show.
    choices.marks = MarkedCodes(static_cast<TableKind>(choices.tableIndex + 1), categories_.States());
  }
  return choices;
}

void ExportTableDialog::ExportTable() {
  const bool html = optHTML->isChecked();
  const int table = cmbTableType->currentIndex();
  const QString proposed = ExportFolder(state_) + QString::fromStdString(ExportFileName(table, html));
  DesktopServices& services = state_.Services;
  const QString fileName = services.AskSaveFile(this, proposed, html ? QStringLiteral("*.html") : QStringLiteral("*.txt"));
  if (fileName.isEmpty()) return;

  std::ostringstream bytes;
  try {
    if (html) {
      WriteHtmlExport(bytes, Choices());
    } else {
      WriteTextExport(bytes, Choices());
    }
  } catch (const std::invalid_argument&) {
    return;  // no table chosen: nothing to write
  }
  if (const FileError error = WriteWholeFile(fileName, bytes.view())) {
    services.ShowMessage(tr("Error has happened while exporting table. ") +
                             QStringLiteral("\r\n\r\n%1 - %2").arg(error.number).arg(error.description),
                         MessageIcon::None, MessageButtons::Ok, QString(), this);
    return;
  }

  const QString question = tr("Export to ") + fileName + tr(" done!") + QStringLiteral("\r\n\r\n") +
                           tr("Do you want to open this file?");
  if (services.ShowMessage(question, MessageIcon::Question, MessageButtons::YesNo, QString(), this) ==
      MessageAnswer::Yes) {
    services.Open(fileName);
  }
  accept();
}

}  // namespace glyphwell

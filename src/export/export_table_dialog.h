#pragma once

#include <QDialog>

#include <functional>

#include "export/export_file.h"
#include "export/export_writers.h"
#include "tables/categories.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace glyphwell {

struct AppState;

// Lets the user write one of the three tables to a text file or an HTML page in Windows-1252, or
// as UTF-8 text, CSV or a Markdown table.
class ExportTableDialog : public QDialog {
  Q_OBJECT

 public:
  // The category boxes decide the marks of a range export: the window's own, read through
  // `boxStates` at the moment of export.
  ExportTableDialog(AppState& state, std::function<BoxStates()> boxStates, QWidget* parent);

  // While an export is being written, closing the dialog (Cancel, Escape, the close box) cancels
  // the export instead and keeps the dialog.
  void reject() override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QGroupBox* CreateOutputFrame();
  QGroupBox* CreateTableFrame();
  QGroupBox* CreateColumnsFrame();
  QGroupBox* CreateRangeFrame();
  void SetFocusOrder();
  void UpdateColumnChoices();
  void ExportTable();             // the Export button's command
  void SetChoicesEnabled(bool enabled);
  ExportChoices Choices() const;  // what the writers need from the controls, range marks included
  ExportFormat Format() const;    // the text format unless another option is chosen

  AppState& state_;
  std::function<BoxStates()> boxStates_;
  QGroupBox* outputFrame_ = nullptr;
  QRadioButton* htmlOption_ = nullptr;
  QRadioButton* textOption_ = nullptr;
  QRadioButton* utf8Option_ = nullptr;
  QRadioButton* csvOption_ = nullptr;
  QRadioButton* markdownOption_ = nullptr;
  QGroupBox* tableFrame_ = nullptr;
  QComboBox* tableTypeBox_ = nullptr;
  QGroupBox* columnsFrame_ = nullptr;
  QCheckBox* leadingColumnBox_ = nullptr;  // always checked: Character, Char + HTML or Constant
  QCheckBox* html2Box_ = nullptr;
  QCheckBox* descriptionBox_ = nullptr;
  QCheckBox* decimalBox_ = nullptr;
  QCheckBox* hexadecimalBox_ = nullptr;
  QCheckBox* octalBox_ = nullptr;
  QCheckBox* binaryBox_ = nullptr;
  QGroupBox* rangeFrame_ = nullptr;
  QRadioButton* wholeTableOption_ = nullptr;
  QRadioButton* currentTableOption_ = nullptr;
  QPushButton* exportButton_ = nullptr;
  QPushButton* cancelButton_ = nullptr;
  BackgroundFileWrite write_{this};
};

}  // namespace glyphwell

#pragma once

#include <QDialog>

#include "export/export_writers.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace glyphwell {

struct AppState;
class CategoryPanel;

// Lets the user write one of the three tables to a text file or an HTML page.
class ExportTableDialog : public QDialog {
  Q_OBJECT

 public:
  // The category boxes decide the marks of a range export: the window's own, read at the moment of export.
  ExportTableDialog(AppState& state, const CategoryPanel& categories, QWidget* parent);

  void UpdateColumnChoices();
  void ExportTable();             // the Export button's command
  ExportChoices Choices() const;  // what the writers need from the controls, range marks included

  QGroupBox* fraOutPut = nullptr;
  QRadioButton* optHTML = nullptr;
  QRadioButton* optTXT = nullptr;
  QGroupBox* fraTable = nullptr;
  QComboBox* cmbTableType = nullptr;
  QGroupBox* fraColumns = nullptr;
  QCheckBox* chkConstantCharHTML = nullptr;
  QCheckBox* chkHTML2 = nullptr;
  QCheckBox* chkDescription = nullptr;
  QCheckBox* chkDecimal = nullptr;
  QCheckBox* chkHexadecimal = nullptr;
  QCheckBox* chkOctal = nullptr;
  QCheckBox* chkBinary = nullptr;
  QGroupBox* fraRange = nullptr;
  QRadioButton* optWholeTable = nullptr;
  QRadioButton* optCurrentTable = nullptr;
  QPushButton* cmdExport = nullptr;
  QPushButton* cmdCancel = nullptr;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QGroupBox* CreateOutputFrame();
  QGroupBox* CreateTableFrame();
  QGroupBox* CreateColumnsFrame();
  QGroupBox* CreateRangeFrame();
  void SetFocusOrder();

  AppState& state_;
  const CategoryPanel& categories_;
};

}  // namespace glyphwell

#pragma once

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <vector>

#include "app/app_state.h"
#include "tables/categories.h"

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QKeyEvent;
class QLineEdit;
class QMenu;
class QPushButton;
class QStackedWidget;
class QTabWidget;
class QTimer;
class QToolBar;

namespace glyphwell {

class NumberConversionWindow;
class TableList;

// The main window: the three tables on a tab strip, their categories and searches beside them,
// the copy forms on the toolbar. It wires events to the procedures that own them.
class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit MainWindow(AppState& state, QWidget* parent = nullptr);

  AppState& State() { return state_; }
  TableList* List(TableKind table) const;
  QComboBox* CopyFormBox(TableKind table) const;
  QFrame* CopyFrame(TableKind table) const;
  BoxStates CategoryStates() const;

  void SelectTable();
  void ShowOpenedTable();
  void ShowCopyFrame();
  void ToggleCopyOnSelect();
  void SetCopyOnSelect(bool on);  // the menu's check mark and the autocopy button's picture
  void ApplyCategoryChange();
  void SetCharacterCategories(int state);
  void SetKeyCategories(int state);

  // Commands of the menus and the toolbar.
  void OnToolbarButton(QAction* button);  // dispatches by the button's tag
  void CopySelectedEntry();
  void OpenExportDialog();
  void OpenNumberConversion();
  void OpenAbout();
  void ChooseTableFont();
  void HideToTray();

  // Keys and clicks in the lists, before the list acts on them.
  void OnListKeyDown(TableKind table, QKeyEvent* event);
  void OnListItemClick();
  void FocusFastSearch();

  // Controls, named as the program's documentation and settings know them.
  QToolBar* tbarMain = nullptr;
  QAction* tbCopyLine = nullptr;
  QAction* tbAutoCopy = nullptr;
  QAction* tbExport = nullptr;
  QAction* tbNumberSystem = nullptr;
  QAction* tbFont = nullptr;
  QFrame* fraCopyASCII = nullptr;
  QFrame* fraCopyHTML = nullptr;
  QFrame* fraCopyVK = nullptr;
  QComboBox* cmbCopyASCII = nullptr;
  QComboBox* cmbCopyHTML = nullptr;
  QComboBox* cmbCopyVK = nullptr;

  QTabWidget* tsTableSelect = nullptr;
  TableList* lvASCII = nullptr;
  TableList* lvHTML = nullptr;
  TableList* lvVK = nullptr;

  QGroupBox* fraRightMenu = nullptr;
  QGroupBox* fraDisplay = nullptr;
  QGroupBox* fraKeys = nullptr;
  std::vector<QCheckBox*> categoryBoxes;  // all eighteen, in walk order
  QCheckBox* chkWhiteSpaces = nullptr;
  QPushButton* cmdSelectAll = nullptr;
  QPushButton* cmdDeselect = nullptr;
  QPushButton* cmdVKSelectAll = nullptr;
  QPushButton* cmdVKDeselectAll = nullptr;

  QGroupBox* fraToolsASCIIHTML = nullptr;
  QLineEdit* txtFastSearchASCIIHTML = nullptr;
  QPushButton* cmdPasteFastSearchASCIIHTML = nullptr;
  QGroupBox* fraVKFastSearch = nullptr;
  QLineEdit* txtVKSEARCH = nullptr;
  QTimer* tmrDoIt = nullptr;
  Code PendingSearchCode = 0;  // what tmrDoIt searches for, and where
  TableList* PendingSearchList = nullptr;

  QMenu* mnuFile = nullptr;
  QAction* mnuGenerateTable = nullptr;
  QAction* mnuHideToSystray = nullptr;
  QAction* mnuExit = nullptr;
  QMenu* mnuOptions = nullptr;
  QAction* mnuCopyOnSelect = nullptr;
  QAction* mnuMinimizeToSystray = nullptr;
  QAction* mnuSelectFont = nullptr;
  QAction* mnuNumericalConversion = nullptr;
  QMenu* mnuHelp = nullptr;
  QAction* mnuAbout = nullptr;

 signals:
  void tableRebuilt(glyphwell::TableKind table);

 protected:
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateMenus();
  void CreateToolbar();
  void CreateCopyFrames();
  QWidget* CreateTables();
  void AddTableList(TableKind table);
  QWidget* CreateOptionsPanel();
  QGroupBox* CreateCategoryFrame(CategoryGroup group, const QString& caption, const char* name);
  void CreateSearchFrames();
  void ShowOptionsFor(TableKind table);

  AppState& state_;
  // The options panel has a page for the character tables and one for the key table, each laid
  // out once, so that a table switch turns the page instead of laying the whole panel out again.
  QStackedWidget* optionPages_ = nullptr;
  QPointer<NumberConversionWindow> numberConversion_;  // owned by no window; gone once closed
  bool shiftAlone_ = false;  // Shift is down and no other key was pressed since
};

}  // namespace glyphwell

Q_DECLARE_METATYPE(glyphwell::TableKind)

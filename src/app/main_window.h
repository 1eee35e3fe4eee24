#pragma once

#include <QMainWindow>
#include <QPointer>

#include <optional>
#include <string>
#include <utility>

#include "services/app_state.h"
#include "tables/categories.h"
#include "base/table_kind.h"

class QAction;
class QDockWidget;
class QGroupBox;
class QKeyEvent;
class QMenu;
class QStackedWidget;
class QToolBar;

namespace glyphwell {

class CategoryPanel;
class CollectPanel;
class FavouriteAction;
class KeptCharacters;
class RecentPanel;
class CopyFormBar;
class DetailsPane;
class FindBar;
class InspectorWindow;
class NumberConversionWindow;
class SearchPanel;
class TableList;
class TablesPanel;
class UnicodeFilterPanel;
class UnicodeList;

// The main window: the three tables on a tab strip, their categories and searches beside them,
// the copy forms on the toolbar. It wires events to the procedures that own them.
class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit MainWindow(AppState& state, QWidget* parent = nullptr);
  ~MainWindow() override;

  AppState& State() { return state_; }
  TablesPanel& Tables() const { return *tables_; }
  CategoryPanel& CategoryBoxes() const { return *categories_; }
  CopyFormBar& CopyForms() const { return *copyForms_; }
  TableList* List(TableKind table) const;
  const QWidget* OptionsPanel() const;  // the frame beside the tables, sized to its texts

  // Where the details pane stands: shown or not, its dock area ("bottom", "top", "left",
  // "right"), floating or docked. An unknown area keeps the bottom.
  struct DetailsPlace {
    bool shown = true;
    QString area = QStringLiteral("bottom");
    bool floating = false;
  };
  DetailsPlace DetailsPlacement() const;
  // What the status line and the docked details pane add to the window's least size: the tables
  // and the options panel keep the least area they always had.
  QSize ExtraLeastSize() const;
  void SetDetailsPlacement(const DetailsPlace& place);

  void SetMinimizeToTray(bool on);
  bool CopyOnSelect() const;

  void SelectTable();
  void ShowOpenedTable();
  // The Unicode view, the tab beside the tables: its list and filters are made when first shown.
  // OpenedTable keeps the table last open meanwhile, for the settings and the export.
  bool UnicodeOpen() const { return unicodeOpen_; }
  void OpenUnicodeView();
  UnicodeList* Unicode() const;  // nullptr until the view was first shown
  // The favourites and the characters last copied; the characters to copy, made with the view.
  KeptCharacters& Kept() const { return *kept_; }
  CollectPanel* Collect() const { return collect_; }
  void SetCopyOnSelect(bool on);  // the menu's check mark and the autocopy button's picture
  void SetCharacterCategories(int state);
  void SetKeyCategories(int state);
  void BuildAllTables();
  void HideToTray();

 protected:
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateMenus();
  // Fills the table's list with the codes of its chosen categories, sorted again by the last sort.
  void RegenerateTable(TableKind table);
  void ApplyCategoryChange();
  void ShowCopyFrame();
  void ToggleCopyOnSelect();
  // Sorts the table on show by the clicked column (1-based) and records the kind in SortState.
  void SortByHeader(int column);

  // Commands of the menus and the toolbar.
  void OnToolbarButton(QAction* button);  // dispatches by the button's tag
  void CopySelectedEntry();
  void OpenExportDialog();
  void OpenNumberConversion();
  void OpenAbout();
  void OpenFind();
  void OpenInspector();
  void ChooseTableFont();

  // Keys and clicks in the lists, before the list acts on them.
  void OnListKeyDown(TableKind table, QKeyEvent* event);
  void OnListItemClick();
  void FocusFastSearch();

  void CreateToolbar();
  QWidget* CreateOptionsPanel();
  void ShowOptionsFor(TableKind table);
  void MakeUnicodeView();
  // Shows the code point in the Unicode view, its filters widened if they hide it; false for a
  // code point the view does not hold (unassigned, private use, a surrogate).
  bool ShowInUnicodeView(char32_t codePoint);
  void CopyUnicodeEntry();
  // The character or emoji sequence on show in the Unicode view: a found sequence, or the row's.
  std::u32string UnicodeShown() const;
  void ShowRecent(const std::u32string& chars);
  // Selects the row of CODE in the table's list and copies it, whatever Copy On Select says; with
  // no such row nothing ends up selected and the clipboard keeps what it held.
  void FastSearch(TableKind table, Code code);
  // Selects a row that find names on its own table, without copying it: the user is still typing.
  void ShowFoundRow(TableKind table, Code code);
  // The same for a character or an emoji sequence beyond the tables, in the Unicode view; a
  // sequence shows by its first code point and copies whole.
  void ShowFoundUnicode(const std::u32string& chars);
  // The find has settled on its row (a step, or closed on it): Copy On Select copies it now, once.
  void SettleFoundRow();
  // A copy of the row on show was made, by whatever means: the find has nothing left to copy.
  void NoteCopiedRow();
  // Keys typed into the find bar and the details pane stay there; the key preview serves the rest.
  bool KeepsItsKeys(const QWidget* widget) const;
  void CreateDetailsDock();
  // The pane follows the selected row of the table on show: a character, or a key in every layer.
  void ShowDetails();

  AppState& state_;
  TablesPanel* tables_ = nullptr;
  CategoryPanel* categories_ = nullptr;
  SearchPanel* search_ = nullptr;
  CopyFormBar* copyForms_ = nullptr;
  FindBar* findBar_ = nullptr;
  DetailsPane* details_ = nullptr;
  QDockWidget* detailsDock_ = nullptr;
  InspectorWindow* inspector_ = nullptr;  // made when first opened, then kept with its text

  // The menu bar's and toolbar's controls; their objectNames are the names settings and tests know.
  QToolBar* mainToolBar_ = nullptr;
  QAction* copyLineButton_ = nullptr;
  QAction* autoCopyButton_ = nullptr;
  QAction* exportButton_ = nullptr;
  QAction* numberSystemButton_ = nullptr;
  QAction* fontButton_ = nullptr;
  QGroupBox* optionsPanel_ = nullptr;
  QMenu* fileMenu_ = nullptr;
  QAction* exportTableAction_ = nullptr;
  QAction* hideToTrayAction_ = nullptr;
  QAction* exitAction_ = nullptr;
  QMenu* optionsMenu_ = nullptr;
  QAction* copyOnSelectAction_ = nullptr;
  QAction* minimizeToTrayAction_ = nullptr;
  QAction* selectFontAction_ = nullptr;
  QAction* numberConversionAction_ = nullptr;
  QAction* findAction_ = nullptr;
  QAction* inspectTextAction_ = nullptr;
  QMenu* helpMenu_ = nullptr;
  QAction* aboutAction_ = nullptr;

  // The options panel has a page for the character tables and one for the key table, each laid
  // out once, so that a table switch turns the page instead of laying the whole panel out again.
  QStackedWidget* optionPages_ = nullptr;
  QPointer<NumberConversionWindow> numberConversion_;  // owned by no window; gone once closed
  bool shiftAlone_ = false;  // Shift is down and no other key was pressed since
  bool foundRowUncopied_ = false;  // find selected a row that no copy has taken since
  std::optional<std::pair<TableKind, Code>> copiedRow_;  // the row on show when the last copy was made
  std::optional<std::u32string> copiedUnicode_;  // the same in the Unicode view
  std::u32string foundSequence_;  // the sequence the find shows by its first code point, while it does
  UnicodeFilterPanel* unicodeFilters_ = nullptr;
  KeptCharacters* kept_ = nullptr;
  FavouriteAction* favourite_ = nullptr;
  RecentPanel* recent_ = nullptr;
  CollectPanel* collect_ = nullptr;
  bool unicodeOpen_ = false;
  // The details pane waits for the table on show to be drawn: at start and after a table switch.
  bool detailsAwaitPaint_ = true;
};

}  // namespace glyphwell

Q_DECLARE_METATYPE(glyphwell::TableKind)

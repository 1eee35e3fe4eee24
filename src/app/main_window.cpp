#include "app/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDockWidget>
#include <QItemSelectionModel>
#include <QAbstractButton>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QScrollBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>
#include <string>

#include "app/about_window.h"
#include "app/placement.h"
#include "app/startup.h"
#include "app/tray.h"
#include "app/window_settings.h"
#include "base/hex_digits.h"
#include "chars/char_forms.h"
#include "convert/number_conversion_window.h"
#include "details/details_pane.h"
#include "export/export_table_dialog.h"
#include "find/find_bar.h"
#include "inspect/inspector_window.h"
#include "lookup/clipboard.h"
#include "lookup/copy_entry.h"
#include "lookup/copy_form_bar.h"
#include "lookup/copy_forms.h"
#include "lookup/fast_search.h"
#include "lookup/search_panel.h"
#include "lookup/sort.h"
#include "product.h"
#include "services/pictures.h"
#include "services/product_text.h"
#include "services/twips.h"
#include "settings/settings.h"
#include "settings/table_font.h"
#include "settings/settings_keys.h"
#include "tables/ansi.h"
#include "tables/category_panel.h"
#include "tables/table_list.h"
#include "tables/tables_panel.h"
#include "unicode/collect_panel.h"
#include "unicode/favourite_action.h"
#include "unicode/kept_characters.h"
#include "unicode/recent_panel.h"
#include "unicode/unicode_data.h"
#include "unicode/unicode_filter_panel.h"
#include "unicode/unicode_find.h"
#include "unicode/unicode_list.h"
#include "unicode/unicode_model.h"

namespace glyphwell {

namespace {

// A copied text for the status line: line ends, tabs and other controls shown as their pictures.
QString VisibleText(QString text) {
  for (QChar& c : text) {
    if (c.unicode() < 0x20) c = QChar(0x2400 + c.unicode());
    else if (c.unicode() == 0x7F) c = QChar(0x2421);
  }
  return text;
}

QAction* AddMenuEntry(QMenu* menu, const QString& text, const char* name, bool checkable = false) {
  QAction* action = menu->addAction(text);
  action->setObjectName(name);
  action->setCheckable(checkable);
  return action;
}

// The width a button's text needs. The style's own hint asks for more than that (a push button
// for 80 pixels at least, a check box for room around its focus frame), which would widen the
// panel at the default fonts already.
int ButtonTextNeed(const QAbstractButton* button) {
  const QStyle* style = button->style();
  const int text = button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width();
  if (qobject_cast<const QCheckBox*>(button)) {
    return style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, button) +
           style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, button) + text;
  }
  return text + style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) +
         2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
}

// The width a frame's title needs: its text, with the style's room before it given after it too.
int TitleNeed(const QGroupBox* frame) {
  QStyleOptionGroupBox option;
  option.initFrom(frame);
  option.text = frame->title();
  option.subControls = QStyle::SC_GroupBoxLabel;
  option.rect = QRect(0, 0, 1 << 16, 1 << 10);
  const QRect label = frame->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
  return label.right() + 1 + label.left();
}

// The panel's width in twips was made for smaller fonts than Linux desktops use: it is the least width, and the
// panel widens where the font in use needs more, so that no text in it is cut. What the panel
// needs is measured from its texts, the inner frames before the outer.
void FitOptionsPanel(QGroupBox* panel) {
  for (QAbstractButton* button : panel->findChildren<QAbstractButton*>()) {
    button->setMinimumWidth(std::min(button->sizeHint().width(), ButtonTextNeed(button)));
  }
  for (QGroupBox* frame : panel->findChildren<QGroupBox*>()) {
    frame->setMinimumWidth(std::max(TitleNeed(frame), frame->layout()->totalMinimumSize().width()));
  }
  const int needed = std::max(TitleNeed(panel), panel->layout()->totalMinimumSize().width());
  panel->setFixedWidth(std::max(TwipsToPixels(kOptionsPanelTwips), needed));
}

}  // namespace

MainWindow::MainWindow(AppState& state, QWidget* parent) : QMainWindow(parent), state_(state) {
  setObjectName("frmMain");
  setWindowTitle(QStringLiteral("%1 %2").arg(ProductText(kProductName), ProductText(kProductVersion)));
  setWindowIcon(ProgramIcon());
  kept_ = new KeptCharacters(this);
  CreateMenus();
  CreateToolbar();

  auto* central = new QWidget(this);
  auto* column = new QVBoxLayout(central);
  findBar_ = new FindBar(central);
  findBar_->hide();
  findBar_->SetRowFilter([this](TableKind table, Code code) { return List(table)->Rows().RowOf(code) >= 0; });
  connect(findBar_, &FindBar::rowFound, this, &MainWindow::ShowFoundRow);
  // The names index is built at the first search beyond the tables, never at start.
  findBar_->SetUnicodeFinder([](std::string_view query) {
    std::vector<std::u32string> found;
    for (UnicodeFound& one : FindUnicode(query)) found.push_back(std::move(one.chars));
    return found;
  });
  connect(findBar_, &FindBar::unicodeFound, this, &MainWindow::ShowFoundUnicode);
  connect(findBar_, &FindBar::settled, this, &MainWindow::SettleFoundRow);
  connect(favourite_, &FavouriteAction::status, this, [this](const QString& message) { statusBar()->showMessage(message); });
  connect(findBar_, &FindBar::closed, this, [this] {
    SettleFoundRow();
    if (unicodeOpen_) Unicode()->setFocus();
    else if (IsTableKind(static_cast<int>(state_.OpenedTable))) List(state_.OpenedTable)->setFocus();
  });
  column->addWidget(findBar_);
  auto* layout = new QHBoxLayout;
  column->addLayout(layout, 1);
  tables_ = new TablesPanel(this);
  for (TableList* list : tables_->Lists()) PrepareSortHeader(list);
  connect(tables_, &TablesPanel::rowClicked, this, &MainWindow::OnListItemClick);
  // Only the table on show has a header to click.
  connect(tables_, &TablesPanel::headerClicked, this, [this](TableKind, int column) { SortByHeader(column); });
  connect(tables_, &QTabWidget::currentChanged, this, &MainWindow::SelectTable);
  layout->addWidget(tables_, 1);
  layout->addWidget(CreateOptionsPanel(), 0);
  setCentralWidget(central);

  connect(search_, &SearchPanel::characterSearched, this, [this](Code code) {
    if (state_.OpenedTable != TableKind::Ascii && state_.OpenedTable != TableKind::Html) return;
    search_->CancelDelayedSearch();
    FastSearch(state_.OpenedTable, code);
  });
  // A character the tables lack is looked up in the Unicode view, and copied as a table row would be.
  connect(search_, &SearchPanel::characterBeyondTables, this, [this](char32_t codePoint) {
    search_->CancelDelayedSearch();
    if (ShowInUnicodeView(codePoint)) {
      CopySelectedEntry();
      return;
    }
    // As for a character no row holds: nothing stays selected, so nothing is taken for the find.
    if (!unicodeOpen_) SelectCode(List(state_.OpenedTable), -1);
    statusBar()->showMessage(tr("Nothing copied: U+%1 is not an assigned character.").arg(QString::fromStdString(UpperHex(codePoint, 4))));
  });
  connect(search_, &SearchPanel::keySearched, this, [this](Code code) { FastSearch(TableKind::VirtualKey, code); });
  connect(search_, &SearchPanel::delayedSearch, this, &MainWindow::FastSearch);

  // Every key pressed in this window is seen first, wherever the focus is (FocusFastSearch).
  qApp->installEventFilter(this);

  // Made now, not at the first copy, so that the window's layout never changes under the user.
  statusBar()->setObjectName("sbrStatus");
  CreateDetailsDock();

  ApplyMinimumSize(*this);
  resize(minimumSize());
}

MainWindow::~MainWindow() {
  // The docks are hidden as the window goes, and their signals must not reach a half-gone window.
  if (detailsDock_) {
    detailsDock_->disconnect(this);
    detailsDock_->toggleViewAction()->disconnect(this);
  }
}

void MainWindow::CreateMenus() {
  menuBar()->setAccessibleName(tr("Menu"));
  fileMenu_ = menuBar()->addMenu(tr("&File"));
  fileMenu_->setObjectName("mnuFile");
  exportTableAction_ = AddMenuEntry(fileMenu_, tr("&Export Table.."), "mnuGenerateTable");
  fileMenu_->addSeparator()->setObjectName("Mnusep3");
  hideToTrayAction_ = AddMenuEntry(fileMenu_, tr("&Hide To System Tray"), "mnuHideToSystray");
  exitAction_ = AddMenuEntry(fileMenu_, tr("E&xit"), "mnuExit");

  optionsMenu_ = menuBar()->addMenu(tr("&Options"));
  optionsMenu_->setObjectName("mnuOptions");
  copyOnSelectAction_ = AddMenuEntry(optionsMenu_, tr("&Copy On Select"), "mnuCopyOnSelect", true);
  copyOnSelectAction_->setChecked(true);
  minimizeToTrayAction_ = AddMenuEntry(optionsMenu_, tr("Minimize to &Systray"), "mnuMinimizeToSystray", true);
  optionsMenu_->addSeparator()->setObjectName("mnusep6");
  selectFontAction_ = AddMenuEntry(optionsMenu_, tr("&Select Tables Font.."), "mnuSelectFont");
  optionsMenu_->addSeparator()->setObjectName("mnuSep7");
  numberConversionAction_ = AddMenuEntry(optionsMenu_, tr("&Numerical Conversion"), "mnuNumericalConversion");
  numberConversionAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
  optionsMenu_->addSeparator()->setObjectName("mnuSep8");
  findAction_ = AddMenuEntry(optionsMenu_, tr("&Find.."), "mnuFind");
  findAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
  favourite_ = new FavouriteAction(*kept_, this);
  optionsMenu_->addAction(favourite_);
  inspectTextAction_ = AddMenuEntry(optionsMenu_, tr("&Inspect Text.."), "mnuInspectText");
  inspectTextAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));

  helpMenu_ = menuBar()->addMenu(tr("&Help"));
  helpMenu_->setObjectName("mnuHelp");
  aboutAction_ = AddMenuEntry(helpMenu_, tr("&About Glyphwell"), "mnuAbout");

  connect(exportTableAction_, &QAction::triggered, this, &MainWindow::OpenExportDialog);
  connect(hideToTrayAction_, &QAction::triggered, this, &MainWindow::HideToTray);
  connect(exitAction_, &QAction::triggered, this, [this] { ExitProgram(*this); });
  connect(selectFontAction_, &QAction::triggered, this, &MainWindow::ChooseTableFont);
  connect(numberConversionAction_, &QAction::triggered, this, &MainWindow::OpenNumberConversion);
  connect(aboutAction_, &QAction::triggered, this, &MainWindow::OpenAbout);
  connect(findAction_, &QAction::triggered, this, &MainWindow::OpenFind);
  connect(inspectTextAction_, &QAction::triggered, this, &MainWindow::OpenInspector);
  connect(minimizeToTrayAction_, &QAction::triggered, this, [this](bool checked) {
    WriteSetting(state_, settings_keys::kGeneral, settings_keys::kMinimizeToTray,
                 checked ? QStringLiteral("1") : QStringLiteral("0"));
  });
  connect(copyOnSelectAction_, &QAction::triggered, this, [this] {
    // The menu has already flipped its own mark; the procedure flips it, so undo Qt's flip first.
    copyOnSelectAction_->setChecked(!copyOnSelectAction_->isChecked());
    ToggleCopyOnSelect();
  });
}

void MainWindow::CreateToolbar() {
  mainToolBar_ = addToolBar(tr("Main"));
  mainToolBar_->setObjectName("tbarMain");
  mainToolBar_->setMovable(false);
  mainToolBar_->setFloatable(false);
  mainToolBar_->setContextMenuPolicy(Qt::PreventContextMenu);
  mainToolBar_->setIconSize(QSize(ScaleFrom96Dpi(22), ScaleFrom96Dpi(22)));
  mainToolBar_->setToolButtonStyle(Qt::ToolButtonIconOnly);

  auto addButton = [this](const QString& text, const QString& tip, const char* tag, const char* picture, const char* name) {
    QAction* action = mainToolBar_->addAction(PictureIcon(QStringLiteral(":/toolbar/%1.png").arg(QLatin1String(picture))), text);
    action->setObjectName(name);
    action->setToolTip(tip);
    action->setProperty("tag", QString::fromLatin1(tag));
    return action;
  };
  mainToolBar_->addSeparator();
  copyLineButton_ = addButton(tr("Copy Entry"), tr("Copy Entry"), "copyline", "copyline", "tbCopyLine");
  autoCopyButton_ = addButton(tr("Auto Copy"), tr("Auto Copy (Copy on select)"), "autocopy", "autocopy_on", "tbAutoCopy");
  mainToolBar_->addSeparator();
  exportButton_ = addButton(tr("Export"), tr("Export Table to file"), "export", "export", "tbExport");
  mainToolBar_->addSeparator();
  numberSystemButton_ = addButton(tr("Numbers"), tr("Number System Conversion"), "numbersystem", "numbersystem", "tbNumberSystem");
  mainToolBar_->addSeparator();
  fontButton_ = addButton(tr("Font"), tr("Change Font"), "font", "font", "tbFont");
  // Only the two most used buttons carry their words, so that the copy form keeps its room.
  for (QAction* worded : {copyLineButton_, exportButton_}) {
    if (auto* button = qobject_cast<QToolButton*>(mainToolBar_->widgetForAction(worded))) {
      button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    }
  }
  mainToolBar_->addSeparator();

  connect(mainToolBar_, &QToolBar::actionTriggered, this, &MainWindow::OnToolbarButton);

  auto* spacer = new QWidget(mainToolBar_);
  spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  mainToolBar_->addWidget(spacer);
  copyForms_ = new CopyFormBar(TwipsToPixels(2505), mainToolBar_);
  mainToolBar_->addWidget(copyForms_);
}

QWidget* MainWindow::CreateOptionsPanel() {
  optionsPanel_ = new QGroupBox(tr("Options"), this);
  optionsPanel_->setObjectName("fraRightMenu");
  auto* layout = new QVBoxLayout(optionsPanel_);
  optionPages_ = new QStackedWidget(optionsPanel_);
  for (int page = 0; page < 2; ++page) {  // the character tables', the key table's
    auto* holder = new QWidget(optionPages_);
    auto* pageLayout = new QVBoxLayout(holder);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    optionPages_->addWidget(holder);
  }
  categories_ = new CategoryPanel(optionsPanel_);
  search_ = new SearchPanel(optionsPanel_);
  connect(categories_, &CategoryPanel::changed, this, &MainWindow::ApplyCategoryChange);
  connect(categories_, &CategoryPanel::groupAsked, this, [this](CategoryGroup group, int state) {
    if (group == CategoryGroup::Character) SetCharacterCategories(state);
    else SetKeyCategories(state);
  });
  auto* characters = static_cast<QVBoxLayout*>(optionPages_->widget(0)->layout());
  characters->addWidget(categories_->CharacterFrame());
  characters->addWidget(search_->CharacterFrame());
  characters->addStretch(1);
  auto* keys = static_cast<QVBoxLayout*>(optionPages_->widget(1)->layout());
  keys->addWidget(categories_->KeyFrame());
  keys->addWidget(search_->KeyFrame());
  keys->addStretch(1);
  layout->addWidget(optionPages_);
  FitOptionsPanel(optionsPanel_);
  return optionsPanel_;
}

TableList* MainWindow::List(TableKind table) const { return tables_->List(table); }
const QWidget* MainWindow::OptionsPanel() const { return optionsPanel_; }
void MainWindow::SetMinimizeToTray(bool on) { minimizeToTrayAction_->setChecked(on); }
bool MainWindow::CopyOnSelect() const { return copyOnSelectAction_->isChecked(); }

void MainWindow::SelectTable() {
  if (tables_->currentIndex() == TablesPanel::kUnicodeTab) {
    OpenUnicodeView();
    return;
  }
  unicodeOpen_ = false;
  const int index = tables_->currentIndex() + 1;
  state_.OpenedTable = static_cast<TableKind>(index);
  ShowOpenedTable();
}

UnicodeList* MainWindow::Unicode() const { return tables_->Unicode(); }

void MainWindow::MakeUnicodeView() {
  if (Unicode()) return;
  UnicodeList* list = tables_->MakeUnicode();
  unicodeFilters_ = new UnicodeFilterPanel(optionPages_);
  optionPages_->addWidget(unicodeFilters_);
  FitOptionsPanel(optionsPanel_);
  connect(unicodeFilters_, &UnicodeFilterPanel::changed, this, [this] {
    Unicode()->SetFilter(unicodeFilters_->Filter());
    // An emptied list drops its selection without a word: the pane must not go on showing it.
    ShowDetails();
  });
  connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
    if (!foundSequence_.empty() && Unicode()->SelectedCodePoint() != foundSequence_.front()) foundSequence_.clear();
    ShowDetails();
  });
  connect(list, &QAbstractItemView::clicked, this, &MainWindow::OnListItemClick);
  connect(list, &UnicodeList::keyedOnto, this, &MainWindow::OnListItemClick);

  // Below the list: the characters last copied and the characters to copy.
  recent_ = new RecentPanel(*kept_, SequenceName, list->parentWidget());
  collect_ = new CollectPanel(state_.Services, SequenceName, list->parentWidget());
  collect_->Load(StoredSettings(state_));
  tables_->AddToUnicodePage(recent_);
  tables_->AddToUnicodePage(collect_);
  const auto say = [this](const QString& message) { statusBar()->showMessage(message); };
  connect(collect_, &CollectPanel::status, this, say);
  connect(list, &UnicodeList::appendAsked, this, [this] { collect_->Append(UnicodeShown()); });
  connect(recent_, &RecentPanel::characterChosen, this, &MainWindow::ShowRecent);
  connect(recent_, &RecentPanel::characterActivated, this, [this](const std::u32string& chars) {
    ShowRecent(chars);
    CopySelectedEntry();
  });
  unicodeFilters_->SetFavourites(kept_->Favourites());
  connect(kept_, &KeptCharacters::favouritesChanged, this, [this] { unicodeFilters_->SetFavourites(kept_->Favourites()); });
  // Tab goes down the page, then to its filters on the right, as on the tables' pages; the panels
  // made after the filters would come after them.
  std::vector<QWidget*> order{list};
  for (QWidget* panel : {static_cast<QWidget*>(recent_), static_cast<QWidget*>(collect_), static_cast<QWidget*>(unicodeFilters_)}) {
    for (QWidget* child : panel->findChildren<QWidget*>()) {
      // A drop-down list's popup is a window of its own, outside the chain.
      if ((child->focusPolicy() & Qt::TabFocus) && child->window() == this) order.push_back(child);
    }
  }
  for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
  list->SelectCodePoint(list->Rows().CodePointAt(0));
}

std::u32string MainWindow::UnicodeShown() const {
  const std::optional<char32_t> selected = Unicode() ? Unicode()->SelectedCodePoint() : std::nullopt;
  if (!selected) return {};
  return foundSequence_.empty() ? std::u32string(1, *selected) : foundSequence_;
}

void MainWindow::ShowRecent(const std::u32string& chars) {
  if (chars.empty()) return;
  QWidget* focus = QApplication::focusWidget();
  if (!ShowInUnicodeView(chars.front())) return;
  if (focus) focus->setFocus();
  foundSequence_ = chars.size() > 1 ? chars : std::u32string();
  ShowDetails();
}

bool MainWindow::ShowInUnicodeView(char32_t codePoint) {
  MakeUnicodeView();
  UnicodeList* list = Unicode();
  if (list->Rows().RowOf(codePoint) < 0) {
    if (!IsAssigned(codePoint)) return false;
    const UnicodeFilter widened = Widened(list->Filter(), codePoint);
    unicodeFilters_->SetFilter(widened);
    list->SetFilter(widened);
  }
  if (!unicodeOpen_) tables_->setCurrentIndex(TablesPanel::kUnicodeTab);
  return list->SelectCodePoint(codePoint);
}

void MainWindow::OpenUnicodeView() {
  MakeUnicodeView();
  unicodeOpen_ = true;
  if (tables_->currentIndex() != TablesPanel::kUnicodeTab) {
    const QSignalBlocker blocker(tables_);
    tables_->setCurrentIndex(TablesPanel::kUnicodeTab);
  }
  Unicode()->setFocus();
  optionPages_->setCurrentWidget(unicodeFilters_);
  copyForms_->ShowUnicodeForms();
  // No table is drawn first here: the pane shows the view's row at once.
  detailsAwaitPaint_ = false;
  if (details_) ShowDetails();
}

void MainWindow::ShowOpenedTable() {
  if (unicodeOpen_) {
    OpenUnicodeView();
    return;
  }
  const int opened = static_cast<int>(state_.OpenedTable);
  if (!IsTableKind(opened)) return;
  // Code as well as the user may change the table; keep the tab strip in step without re-entering.
  if (tables_->currentIndex() != opened - 1) {
    const QSignalBlocker blocker(tables_);
    tables_->setCurrentIndex(opened - 1);
  }
  // Each list lives on its own tab page, so the page switch alone hides the others.
  List(state_.OpenedTable)->setFocus();
  ShowOptionsFor(state_.OpenedTable);
  WriteSetting(state_, settings_keys::kGeneral, settings_keys::kOpenedTable, QString::number(opened));
  ShowCopyFrame();
  if (details_) {
    // The table asked for is drawn first, and the pane follows at once (see eventFilter): its
    // view of the row took the switch two milliseconds longer to reach the screen.
    if (List(state_.OpenedTable)->viewport()->isVisible()) detailsAwaitPaint_ = true;
    else ShowDetails();
  }
}

void MainWindow::ShowOptionsFor(TableKind table) {
  // The character frames and the key frames are two pages of the panel: turning the page hides
  // one pair and shows the other without showing or hiding each frame and all its boxes.
  const bool characters = table != TableKind::VirtualKey;
  if (characters) categories_->ShowWhiteSpaces(table == TableKind::Ascii);
  optionPages_->setCurrentIndex(characters ? 0 : 1);
}

void MainWindow::ShowCopyFrame() {
  const int opened = static_cast<int>(state_.OpenedTable);
  if (!IsTableKind(opened)) return;
  copyForms_->ShowFor(state_.OpenedTable);
}

void MainWindow::OnToolbarButton(QAction* button) {
  const QString tag = button->property("tag").toString();
  if (tag == QLatin1String("numbersystem")) OpenNumberConversion();
  else if (tag == QLatin1String("copyline")) CopySelectedEntry();
  else if (tag == QLatin1String("autocopy")) ToggleCopyOnSelect();
  else if (tag == QLatin1String("export")) OpenExportDialog();
  else if (tag == QLatin1String("font")) ChooseTableFont();
}

// Commands whose windows and services arrive with their own subsystems.
void MainWindow::OpenExportDialog() {
  ExportTableDialog dialog(state_, [this] { return categories_->States(); }, this);
  dialog.exec();
}
void MainWindow::OpenNumberConversion() {
  // One converter at most: asking again brings the open one forward.
  if (!numberConversion_) {
    numberConversion_ = new NumberConversionWindow(state_.Services, screen());
    numberConversion_->show();
  }
  numberConversion_->raise();
  numberConversion_->activateWindow();
}

void MainWindow::OpenAbout() {
  AboutWindow about(state_.Services, this);
  about.exec();
}
void MainWindow::ChooseTableFont() {
  if (const std::optional<QFont> font = glyphwell::ChooseTableFont(state_, tables_->ListFont(), this)) tables_->SetListFont(*font);
}
void MainWindow::HideToTray() { glyphwell::HideToTray(*this); }

void MainWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() != QEvent::WindowStateChange || !isMinimized() || !minimizeToTrayAction_->isChecked()) return;
  // Hiding inside the state change confuses some window managers; do it once the change is through.
  QTimer::singleShot(0, this, [this] {
    if (isMinimized()) HideToTray();
  });
}

void MainWindow::CopyUnicodeEntry() {
  const std::optional<char32_t> selected = Unicode()->SelectedCodePoint();
  if (!selected) return;
  NoteCopiedRow();
  const QString form = copyForms_->UnicodeFormCaption();
  const std::u32string chars = foundSequence_.empty() ? std::u32string(1, *selected) : foundSequence_;
  // A sequence is its code points' texts one after the other, with a blank between the notations.
  std::optional<std::string> text = std::string();
  const bool character = copyForms_->UnicodeForm() == "character";
  for (const char32_t c : chars) {
    const std::optional<std::string> one = CharFormText(copyForms_->UnicodeForm(), c);
    if (!one) {
      text.reset();
      break;
    }
    if (!character && !text->empty()) text->push_back(' ');
    text->append(*one);
  }
  if (!text || text->empty()) {
    statusBar()->showMessage(tr("Nothing copied: \"%1\" has nothing for this row.").arg(form));
    return;
  }
  const QString unicode = QString::fromStdString(*text);
  if (!SetClipboardUnicodeText(state_.Services, unicode)) {
    statusBar()->showMessage(tr("Not copied: the clipboard did not take the text."));
    return;
  }
  kept_->AddRecent(chars);
  if (!character) {
    statusBar()->showMessage(tr("Copied as %1: %2").arg(form, VisibleText(unicode)));
    return;
  }
  // A mark, a space or a format character shows as little or nothing: its code says what it was.
  QStringList codes;
  for (const char32_t c : chars) codes << QStringLiteral("U+") + QString::fromStdString(UpperHex(c, 4));
  statusBar()->showMessage(tr("Copied as %1: %2 (%3)").arg(form, VisibleText(unicode), codes.join(QLatin1Char(' '))));
}

void MainWindow::CopySelectedEntry() {
  if (unicodeOpen_) {
    CopyUnicodeEntry();
    return;
  }
  const int opened = static_cast<int>(state_.OpenedTable);
  if (!IsTableKind(opened)) return;
  NoteCopiedRow();
  const TableKind table = state_.OpenedTable;
  const std::optional<std::string> named = copyForms_->NamedForm(table);
  const CopyOutcome outcome = named ? glyphwell::CopySelectedEntry(state_.Services, List(table), *named)
                                    : glyphwell::CopySelectedEntry(state_.Services, List(table), copyForms_->Form(table));
  if (!outcome.rowSelected) return;
  // A form with nothing for the row leaves the clipboard as it was: say so, or the user pastes the old text.
  const QString form = copyForms_->FormCaption(table);
  if (outcome.text.isEmpty()) statusBar()->showMessage(tr("Nothing copied: \"%1\" has nothing for this row.").arg(form));
  else if (!outcome.copied) statusBar()->showMessage(tr("Not copied: the clipboard did not take the text."));
  else statusBar()->showMessage(tr("Copied as %1: %2").arg(form, VisibleText(outcome.text)));
}

void MainWindow::FastSearch(TableKind table, Code code) {
  if (SelectCode(List(table), code)) CopySelectedEntry();
  else statusBar()->showMessage(tr("Nothing copied: the table has no row for this."));
}

void MainWindow::OpenFind() { findBar_->Open(); }

void MainWindow::OpenInspector() {
  if (inspector_ == nullptr) inspector_ = new InspectorWindow(state_.Services, this);
  inspector_->show();
  inspector_->raise();
  inspector_->activateWindow();
}

void MainWindow::CreateDetailsDock() {
  details_ = new DetailsPane(state_.Services, this);
  detailsDock_ = new QDockWidget(tr("Details"), this);
  detailsDock_->setObjectName("dckDetails");
  detailsDock_->setWidget(details_);
  // Room for the character, its notation and name and a few of its forms before the pane scrolls.
  details_->setMinimumHeight(details_->fontMetrics().lineSpacing() * 8);
  // The list keeps the focus at start and on every table switch; the pane only shows and copies.
  detailsDock_->setFocusPolicy(Qt::NoFocus);
  addDockWidget(Qt::BottomDockWidgetArea, detailsDock_);
  QAction* toggle = detailsDock_->toggleViewAction();
  toggle->setText(tr("&Details Pane"));
  toggle->setObjectName("mnuDetailsPane");
  optionsMenu_->insertAction(findAction_, toggle);
  connect(details_, &DetailsPane::copied, this, [this](const QString& form, const QString& text) {
    NoteCopiedRow();
    if (unicodeOpen_ && Unicode()->SelectedCodePoint()) kept_->AddRecent(std::u32string(1, *Unicode()->SelectedCodePoint()));
    statusBar()->showMessage(tr("Copied as %1: %2").arg(form, VisibleText(text)));
  });
  for (TableKind table : {TableKind::Ascii, TableKind::Html, TableKind::VirtualKey}) {
    connect(List(table)->selectionModel(), &QItemSelectionModel::selectionChanged, this, &MainWindow::ShowDetails);
    // The status line speaks of the row on show: the copy of a row no longer selected would be
    // read as this one's.
    connect(List(table)->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this, table] {
      if (table == state_.OpenedTable && List(table)->SelectedRow() < 0) {
        statusBar()->showMessage(tr("Nothing copied: no row is selected."));
      }
    });
  }
  // The key box's search has selected the key's row by now; the pane adds what the press said.
  // The press is newer than any view of the row that still waits for the list to be drawn.
  connect(search_, &SearchPanel::keyPressed, this, [this](const KeyPress& press) {
    detailsAwaitPaint_ = false;
    details_->ShowKeyPress(press);
  });
  // Shown, closed, floated or moved, the pane changes what the window needs at least.
  const auto refit = [this] { ApplyMinimumSize(*this); };
  connect(detailsDock_, &QDockWidget::visibilityChanged, this, refit);
  connect(detailsDock_, &QDockWidget::topLevelChanged, this, refit);
  connect(detailsDock_, &QDockWidget::dockLocationChanged, this, refit);
  // Closed while the window is hidden (at start-up, from the settings) raises no visibility change.
  connect(toggle, &QAction::triggered, this, refit);
}

void MainWindow::ShowDetails() {
  // The list is drawn first, at start and after a switch, and the pane follows at once (see eventFilter).
  if (detailsAwaitPaint_) return;
  if (unicodeOpen_) {
    const std::u32string shown = UnicodeShown();
    details_->ShowCodePoint(Unicode()->SelectedCodePoint());
    // A sequence is no one character to star.
    favourite_->SetCharacter(shown.size() == 1 ? std::optional<char32_t>(shown.front()) : std::nullopt);
    if (collect_) collect_->SetSelected(shown);
    return;
  }
  const TableKind table = state_.OpenedTable;
  if (!IsTableKind(static_cast<int>(table))) return;
  const TableList* list = List(table);
  const std::optional<Code> code =
      list->SelectedRow() < 0 ? std::nullopt : std::optional<Code>(list->Rows().CodeAt(list->SelectedRow()));
  if (table == TableKind::VirtualKey) {
    details_->ShowKey(code);
    favourite_->SetCharacter(std::nullopt);
    return;
  }
  std::optional<char32_t> codePoint;
  if (code) codePoint = AnsiToCodePoint(static_cast<unsigned char>(*code));
  details_->ShowCodePoint(codePoint);
  favourite_->SetCharacter(codePoint);
}

QSize MainWindow::ExtraLeastSize() const {
  QSize extra(0, statusBar()->isVisibleTo(this) || !isVisible() ? statusBar()->sizeHint().height() : 0);
  if (detailsDock_ == nullptr || detailsDock_->isHidden() || detailsDock_->isFloating()) return extra;
  const int separator = style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent, nullptr, this);
  const QSize dock = detailsDock_->minimumSizeHint();
  const Qt::DockWidgetArea area = dockWidgetArea(detailsDock_);
  if (area == Qt::LeftDockWidgetArea || area == Qt::RightDockWidgetArea) extra.rwidth() += dock.width() + separator;
  else extra.rheight() += dock.height() + separator;
  return extra;
}

MainWindow::DetailsPlace MainWindow::DetailsPlacement() const {
  DetailsPlace place;
  place.shown = !detailsDock_->isHidden();
  place.floating = detailsDock_->isFloating();
  switch (dockWidgetArea(detailsDock_)) {
    case Qt::TopDockWidgetArea: place.area = QStringLiteral("top"); break;
    case Qt::LeftDockWidgetArea: place.area = QStringLiteral("left"); break;
    case Qt::RightDockWidgetArea: place.area = QStringLiteral("right"); break;
    default: place.area = QStringLiteral("bottom"); break;
  }
  return place;
}

void MainWindow::SetDetailsPlacement(const DetailsPlace& place) {
  Qt::DockWidgetArea area = Qt::BottomDockWidgetArea;
  if (place.area == QLatin1String("top")) area = Qt::TopDockWidgetArea;
  else if (place.area == QLatin1String("left")) area = Qt::LeftDockWidgetArea;
  else if (place.area == QLatin1String("right")) area = Qt::RightDockWidgetArea;
  if (dockWidgetArea(detailsDock_) != area) addDockWidget(area, detailsDock_);
  detailsDock_->setFloating(place.floating);
  detailsDock_->setVisible(place.shown);
  ApplyMinimumSize(*this);
}

void MainWindow::ShowFoundRow(TableKind table, Code code) {
  // Showing another table gives its list the focus; the user is still typing in the find field.
  QWidget* typing = QApplication::focusWidget();
  if (unicodeOpen_ || state_.OpenedTable != table) tables_->setCurrentIndex(static_cast<int>(table) - 1);
  if (typing) typing->setFocus();
  // Every match on the way to the one meant is only shown: copying each would leave the user's
  // clipboard holding whatever the last keystroke happened to find.
  if (SelectCode(List(table), code)) foundRowUncopied_ = copiedRow_ != std::pair(table, code);
}

void MainWindow::ShowFoundUnicode(const std::u32string& chars) {
  if (chars.empty()) return;
  QWidget* typing = QApplication::focusWidget();
  foundSequence_.clear();
  const bool shown = ShowInUnicodeView(chars.front());
  if (typing) typing->setFocus();
  if (!shown) return;
  if (chars.size() > 1) {
    foundSequence_ = chars;
    ShowDetails();
  }
  foundRowUncopied_ = copiedUnicode_ != chars;
}

void MainWindow::SettleFoundRow() {
  // Once per row: stepping onto the row copied last keeps what the user copied since.
  if (!foundRowUncopied_) return;
  foundRowUncopied_ = false;
  OnListItemClick();
}

void MainWindow::NoteCopiedRow() {
  foundRowUncopied_ = false;
  copiedUnicode_.reset();
  if (unicodeOpen_) {
    copiedRow_.reset();
    if (const std::optional<char32_t> selected = Unicode()->SelectedCodePoint()) {
      copiedUnicode_ = foundSequence_.empty() ? std::u32string(1, *selected) : foundSequence_;
    }
    return;
  }
  const TableList* list = IsTableKind(static_cast<int>(state_.OpenedTable)) ? List(state_.OpenedTable) : nullptr;
  copiedRow_.reset();
  if (list && list->SelectedRow() >= 0) copiedRow_ = std::pair(state_.OpenedTable, list->Rows().CodeAt(list->SelectedRow()));
}

bool MainWindow::KeepsItsKeys(const QWidget* widget) const {
  for (; widget != nullptr && widget != this; widget = widget->parentWidget()) {
    if (widget == findBar_ || widget == detailsDock_) return true;
  }
  return false;
}

void MainWindow::SortByHeader(int column) {
  const int opened = static_cast<int>(state_.OpenedTable);
  if (!IsTableKind(opened)) return;
  if (const auto sortState = glyphwell::SortByHeader(state_.Services, List(state_.OpenedTable), column)) {
    state_.SortState = *sortState;
  }
}

void MainWindow::OnListItemClick() {
  if (copyOnSelectAction_->isChecked()) CopySelectedEntry();
}

void MainWindow::OnListKeyDown(TableKind table, QKeyEvent* event) {
  if (search_->OnListKey(table, event) && copyOnSelectAction_->isChecked()) CopySelectedEntry();
}

void MainWindow::FocusFastSearch() {
  search_->FocusBox(state_.OpenedTable);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (detailsAwaitPaint_ && event->type() == QEvent::Paint && IsTableKind(static_cast<int>(state_.OpenedTable)) &&
      watched == List(state_.OpenedTable)->viewport()) {
    detailsAwaitPaint_ = false;
    QTimer::singleShot(0, this, &MainWindow::ShowDetails);
  }
  if (event->type() == QEvent::Shortcut) {
    // Menus share access keys with controls of the options panel ("&File" with "&Fast Search" and
    // "&Function Keys", "&Options" with "&OEM Keys"). The menu wins, as users expect of Alt and a
    // menu's letter; every key already takes the focus to the search box.
    const auto* shortcut = static_cast<QShortcutEvent*>(event);
    const auto* widget = qobject_cast<QWidget*>(watched);
    if (shortcut->isAmbiguous() && widget && widget->window() == this) {
      for (QAction* menu : menuBar()->actions()) {
        if (QKeySequence::mnemonic(menu->text()) != shortcut->key()) continue;
        menuBar()->setActiveAction(menu);
        return true;
      }
    }
  }
  if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) {
    return QMainWindow::eventFilter(watched, event);
  }
  auto* key = static_cast<QKeyEvent*>(event);
  auto* widget = qobject_cast<QWidget*>(watched);
  // A key the focused widget leaves unused travels up to its parents, and this filter sees it again
  // at each: a field's Ctrl (of Ctrl+A, Ctrl+V) reached the window and moved the focus.
  if (KeepsItsKeys(QApplication::focusWidget())) return QMainWindow::eventFilter(watched, event);
  // The Unicode view's page has no search box: its list and filters keep their keys.
  if (unicodeOpen_) return QMainWindow::eventFilter(watched, event);
  const bool here = widget && widget->window() == this && !qobject_cast<QAbstractButton*>(widget) && !KeepsItsKeys(widget);
  if (event->type() == QEvent::KeyRelease) {
    // Shift is also the first half of Shift+Tab: moving the focus on its press would send every
    // Shift+Tab back from the search box, a trap for a keyboard user. Shift let go alone moves it.
    if (key->key() == Qt::Key_Shift && shiftAlone_ && here) FocusFastSearch();
    if (key->key() == Qt::Key_Shift) shiftAlone_ = false;
    return QMainWindow::eventFilter(watched, event);
  }
  for (TableKind table : {TableKind::Ascii, TableKind::Html, TableKind::VirtualKey}) {
    if (watched == List(table)) OnListKeyDown(table, key);
  }
  shiftAlone_ = key->key() == Qt::Key_Shift;
  // Tab and Shift+Tab still walk the controls, and a button's own key still presses it:
  // without that the window could not be worked from the keyboard at all.
  const bool navigation = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab || shiftAlone_;
  if (here && !navigation) FocusFastSearch();
  return QMainWindow::eventFilter(watched, event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // However the window is closed, the program ends through one door, and saves once.
  if (!state_.Exiting) ExitProgram(*this);
  event->accept();
}

void MainWindow::ToggleCopyOnSelect() { SetCopyOnSelect(!copyOnSelectAction_->isChecked()); }

void MainWindow::SetCopyOnSelect(bool on) {
  copyOnSelectAction_->setChecked(on);
  autoCopyButton_->setIcon(PictureIcon(on ? QStringLiteral(":/toolbar/autocopy_on.png") : QStringLiteral(":/toolbar/autocopy_off.png")));
}

void MainWindow::ApplyCategoryChange() {
  if (state_.Loading) return;
  if (state_.OpenedTable == TableKind::VirtualKey) {
    RegenerateTable(TableKind::VirtualKey);
  } else {
    RegenerateTable(TableKind::Ascii);
    RegenerateTable(TableKind::Html);
  }
  categories_->ShowWhiteSpaces(state_.OpenedTable == TableKind::Ascii);
  ShowOpenedTable();
}

void MainWindow::SetCharacterCategories(int state) {
  state_.Loading = true;
  categories_->SetGroup(CategoryGroup::Character, state);
  state_.Loading = false;
  RegenerateTable(TableKind::Ascii);
  RegenerateTable(TableKind::Html);
  categories_->ShowWhiteSpaces(state_.OpenedTable == TableKind::Ascii);
  ShowOpenedTable();
}

void MainWindow::SetKeyCategories(int state) {
  state_.Loading = true;
  categories_->SetGroup(CategoryGroup::Key, state);
  state_.Loading = false;
  RegenerateTable(TableKind::VirtualKey);
}

void MainWindow::RegenerateTable(TableKind table) {
  // White Spaces is shown or hidden once, for the table on show, by whoever asked for the rebuild
  // (a category change, Select All, start-up): showing it here for the ASCII table and hiding it
  // for the HTML one, rebuilt one after the other, laid the options panel out again for nothing.
  TableList* list = List(table);
  if (!list) return;
  list->Rows().SetCodes(TableCodes(table, categories_->States()));
  ReapplySort(state_.Services, list, state_.SortState);
  // A rebuilt list shows its first rows, as an emptied and refilled one does: the old offset
  // outlives the refilling, and the re-sort keeps it, so the list would open on any slice.
  list->scrollToTop();
  list->horizontalScrollBar()->setValue(0);
}

void MainWindow::BuildAllTables() {
  state_.SortState = 1;
  for (TableKind table : {TableKind::Html, TableKind::VirtualKey, TableKind::Ascii}) RegenerateTable(table);
}

}  // namespace glyphwell

#include "app/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QAbstractButton>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

#include "app/about_window.h"
#include "app/placement.h"
#include "app/pictures.h"
#include "app/startup.h"
#include "app/tray.h"
#include "app/twips.h"
#include "convert/number_conversion_window.h"
#include "lookup/copy_entry.h"
#include "lookup/copy_forms.h"
#include "lookup/fast_search.h"
#include "lookup/sort.h"
#include "export/export_table_dialog.h"
#include "product.h"
#include "settings/table_font.h"
#include "settings/settings.h"
#include "tables/table_lists.h"
#include "tables/table_list.h"

namespace glyphwell {

namespace {

// Which of a table's three controls of one kind belongs to TABLE.
template <typename Control>
Control* OfTable(TableKind table, Control* ascii, Control* html, Control* keys) {
  switch (table) {
    case TableKind::Ascii: return ascii;
    case TableKind::Html: return html;
    case TableKind::VirtualKey: return keys;
  }
  return nullptr;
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

// The panel's documented width was made for the documented fonts: it is the least width, and the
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
  setWindowTitle(QStringLiteral("%1 %2").arg(QString::fromUtf8(kProductName.data(), kProductName.size()),
                                              QString::fromUtf8(kProductVersion.data(), kProductVersion.size())));
  setWindowIcon(ProgramIcon());
  CreateMenus();
  CreateToolbar();

  auto* central = new QWidget(this);
  auto* layout = new QHBoxLayout(central);
  layout->addWidget(CreateTables(), 1);
  layout->addWidget(CreateOptionsPanel(), 0);
  setCentralWidget(central);

  tmrDoIt = new QTimer(this);
  tmrDoIt->setObjectName("tmrDoIt");
  tmrDoIt->setInterval(10);
  tmrDoIt->setSingleShot(true);
  ConnectFastSearch(*this);

  // Every key pressed in this window is seen first, wherever the focus is (FocusFastSearch).
  qApp->installEventFilter(this);

  ApplyMinimumSize(*this);
  resize(minimumSize());
}

void MainWindow::CreateMenus() {
  menuBar()->setAccessibleName(tr("Menu"));
  mnuFile = menuBar()->addMenu(tr("&File"));
  mnuFile->setObjectName("mnuFile");
  mnuGenerateTable = AddMenuEntry(mnuFile, tr("&Export Table.."), "mnuGenerateTable");
  mnuFile->addSeparator()->setObjectName("Mnusep3");
  mnuHideToSystray = AddMenuEntry(mnuFile, tr("&Hide To System Tray"), "mnuHideToSystray");
  mnuExit = AddMenuEntry(mnuFile, tr("E&xit"), "mnuExit");

  mnuOptions = menuBar()->addMenu(tr("&Options"));
  mnuOptions->setObjectName("mnuOptions");
  mnuCopyOnSelect = AddMenuEntry(mnuOptions, tr("&Copy On Select"), "mnuCopyOnSelect", true);
  mnuCopyOnSelect->setChecked(true);
  mnuMinimizeToSystray = AddMenuEntry(mnuOptions, tr("Minimize to &Systray"), "mnuMinimizeToSystray", true);
  mnuOptions->addSeparator()->setObjectName("mnusep6");
  mnuSelectFont = AddMenuEntry(mnuOptions, tr("&Select Tables Font.."), "mnuSelectFont");
  mnuOptions->addSeparator()->setObjectName("mnuSep7");
  mnuNumericalConversion = AddMenuEntry(mnuOptions, tr("&Numerical Conversion"), "mnuNumericalConversion");
  mnuNumericalConversion->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));

  mnuHelp = menuBar()->addMenu(tr("&Help"));
  mnuHelp->setObjectName("mnuHelp");
  mnuAbout = AddMenuEntry(mnuHelp, tr("&About Glyphwell"), "mnuAbout");

  connect(mnuGenerateTable, &QAction::triggered, this, &MainWindow::OpenExportDialog);
  connect(mnuHideToSystray, &QAction::triggered, this, &MainWindow::HideToTray);
  connect(mnuExit, &QAction::triggered, this, [this] { ExitProgram(*this); });
  connect(mnuSelectFont, &QAction::triggered, this, &MainWindow::ChooseTableFont);
  connect(mnuNumericalConversion, &QAction::triggered, this, &MainWindow::OpenNumberConversion);
  connect(mnuAbout, &QAction::triggered, this, &MainWindow::OpenAbout);
  connect(mnuMinimizeToSystray, &QAction::triggered, this, [this](bool checked) {
    WriteSetting(state_, QStringLiteral("General"), QStringLiteral("MinimizeToTray"),
                 checked ? QStringLiteral("1") : QStringLiteral("0"));
  });
  connect(mnuCopyOnSelect, &QAction::triggered, this, [this] {
    // The menu has already flipped its own mark; the procedure flips it, so undo Qt's flip first.
    mnuCopyOnSelect->setChecked(!mnuCopyOnSelect->isChecked());
    ToggleCopyOnSelect();
  });
}

void MainWindow::CreateToolbar() {
  tbarMain = addToolBar(tr("Main"));
  tbarMain->setObjectName("tbarMain");
  tbarMain->setMovable(false);
  tbarMain->setFloatable(false);
  tbarMain->setContextMenuPolicy(Qt::PreventContextMenu);
  tbarMain->setIconSize(QSize(ScaleFrom96Dpi(22), ScaleFrom96Dpi(22)));
  tbarMain->setToolButtonStyle(Qt::ToolButtonIconOnly);

  auto addButton = [this](const QString& text, const QString& tip, const char* tag, const char* picture) {
    QAction* action = tbarMain->addAction(PictureIcon(QStringLiteral(":/toolbar/%1.png").arg(QLatin1String(picture))), text);
    action->setToolTip(tip);
    action->setProperty("tag", QString::fromLatin1(tag));
    return action;
  };
  tbarMain->addSeparator();
  tbCopyLine = addButton(tr("Copy Entry"), tr("Copy Entry"), "copyline", "copyline");
  tbAutoCopy = addButton(tr("Auto Copy"), tr("Auto Copy (Copy on select)"), "autocopy", "autocopy_on");
  tbarMain->addSeparator();
  tbExport = addButton(tr("Export"), tr("Export Table to file"), "export", "export");
  tbarMain->addSeparator();
  tbNumberSystem = addButton(tr("Numbers"), tr("Number System Conversion"), "numbersystem", "numbersystem");
  tbarMain->addSeparator();
  tbFont = addButton(tr("Font"), tr("Change Font"), "font", "font");
  // Only the two most used buttons carry their words, so that the copy form keeps its room.
  for (QAction* worded : {tbCopyLine, tbExport}) {
    if (auto* button = qobject_cast<QToolButton*>(tbarMain->widgetForAction(worded))) {
      button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    }
  }
  tbarMain->addSeparator();

  connect(tbarMain, &QToolBar::actionTriggered, this, &MainWindow::OnToolbarButton);

  CreateCopyFrames();
}

void MainWindow::CreateCopyFrames() {
  auto* spacer = new QWidget(tbarMain);
  spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  tbarMain->addWidget(spacer);

  auto* holder = new QWidget(tbarMain);
  auto* holderLayout = new QHBoxLayout(holder);
  holderLayout->setContentsMargins(0, 0, 0, 0);
  auto makeFrame = [holder, holderLayout](const char* frameName, const char* boxName, QComboBox*& box) {
    auto* frame = new QFrame(holder);
    frame->setObjectName(frameName);
    auto* layout = new QHBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(QObject::tr("Copy:"), frame);
    box = new QComboBox(frame);
    box->setObjectName(boxName);
    box->setEditable(false);
    box->setMinimumWidth(TwipsToPixels(2505));
    label->setBuddy(box);
    layout->addWidget(label);
    layout->addWidget(box);
    holderLayout->addWidget(frame);
    return frame;
  };
  fraCopyASCII = makeFrame("fraCopyASCII", "cmbCopyASCII", cmbCopyASCII);
  fraCopyHTML = makeFrame("fraCopyHTML", "cmbCopyHTML", cmbCopyHTML);
  fraCopyVK = makeFrame("fraCopyVK", "cmbCopyVK", cmbCopyVK);
  // All three share the label "Copy:", and a drop-down list is otherwise announced by its value.
  cmbCopyASCII->setAccessibleName(tr("ASCII copy form"));
  cmbCopyHTML->setAccessibleName(tr("HTML copy form"));
  cmbCopyVK->setAccessibleName(tr("Virtual key copy form"));
  fraCopyHTML->hide();
  fraCopyVK->hide();
  for (TableKind table : {TableKind::Ascii, TableKind::Html, TableKind::VirtualKey}) {
    for (std::string_view form : CopyFormNames(table)) {
      CopyFormBox(table)->addItem(QString::fromUtf8(form.data(), static_cast<qsizetype>(form.size())));
    }
  }
  tbarMain->addWidget(holder);
}

QWidget* MainWindow::CreateTables() {
  tsTableSelect = new QTabWidget(this);
  tsTableSelect->setObjectName("tsTableSelect");
  // Each list has its own frame; a second one around the page only costs a repaint of the whole
  // page area on every table switch.
  tsTableSelect->setDocumentMode(true);
  const std::pair<TableKind, QString> tabs[] = {
      {TableKind::Ascii, tr("&ASCII Codes")},
      {TableKind::Html, tr("H&TML Codes")},
      {TableKind::VirtualKey, tr("&Virtual Key Codes")},
  };
  for (const auto& [table, caption] : tabs) {
    auto* page = new QWidget(tsTableSelect);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    tsTableSelect->addTab(page, caption);
    AddTableList(table);
  }
  connect(tsTableSelect, &QTabWidget::currentChanged, this, &MainWindow::SelectTable);
  return tsTableSelect;
}

void MainWindow::AddTableList(TableKind table) {
  QWidget* page = tsTableSelect->widget(static_cast<int>(table) - 1);
  TableList* list = CreateTableList(table, page);
  page->layout()->addWidget(list);
  *OfTable(table, &lvASCII, &lvHTML, &lvVK) = list;
  connect(list, &TableList::clicked, this, &MainWindow::OnListItemClick);
  ConnectSortHeader(*this, list);
}

QWidget* MainWindow::CreateOptionsPanel() {
  fraRightMenu = new QGroupBox(tr("Options"), this);
  fraRightMenu->setObjectName("fraRightMenu");
  auto* layout = new QVBoxLayout(fraRightMenu);
  optionPages_ = new QStackedWidget(fraRightMenu);
  for (int page = 0; page < 2; ++page) {  // the character tables', the key table's
    auto* holder = new QWidget(optionPages_);
    auto* pageLayout = new QVBoxLayout(holder);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    optionPages_->addWidget(holder);
  }
  fraDisplay = CreateCategoryFrame(CategoryGroup::Character, tr("&Display"), "fraDisplay");
  fraKeys = CreateCategoryFrame(CategoryGroup::Key, tr("Display"), "fraKeys");
  CreateSearchFrames();
  auto* characters = static_cast<QVBoxLayout*>(optionPages_->widget(0)->layout());
  characters->addWidget(fraDisplay);
  characters->addWidget(fraToolsASCIIHTML);
  characters->addStretch(1);
  auto* keys = static_cast<QVBoxLayout*>(optionPages_->widget(1)->layout());
  keys->addWidget(fraKeys);
  keys->addWidget(fraVKFastSearch);
  keys->addStretch(1);
  layout->addWidget(optionPages_);
  FitOptionsPanel(fraRightMenu);
  return fraRightMenu;
}

QGroupBox* MainWindow::CreateCategoryFrame(CategoryGroup group, const QString& caption, const char* name) {
  auto* frame = new QGroupBox(caption, fraRightMenu);
  frame->setObjectName(name);
  // A frame inside a frame would otherwise be announced by the outer frame's title.
  frame->setAccessibleName(QString(caption).remove(QLatin1Char('&')));
  auto* layout = new QVBoxLayout(frame);

  std::vector<const Category*> byPlace;
  for (const Category& category : Categories()) {
    if (category.group == group) byPlace.push_back(&category);
  }
  std::sort(byPlace.begin(), byPlace.end(), [](const Category* a, const Category* b) { return a->place < b->place; });
  for (const Category* category : byPlace) {
    auto* box = new QCheckBox(QString::fromUtf8(category->caption.data(), category->caption.size()), frame);
    box->setObjectName(QString::fromUtf8(category->box.data(), category->box.size()));
    box->setProperty("tag", QString::fromUtf8(GroupTag(group).data(), GroupTag(group).size()));
    SetBoxState(box, category->initiallyTicked ? 1 : 0);
    layout->addWidget(box);
    // A user's click never lands on the grayed state; only a stored setting can put a box there.
    connect(box, &QCheckBox::clicked, box, [box] { box->setTristate(false); });
    connect(box, &QCheckBox::stateChanged, this, &MainWindow::ApplyCategoryChange);
  }
  // The walk order, not the place order, is the order every procedure visits the boxes in.
  for (const Category& category : Categories()) {
    if (category.group != group) continue;
    auto* box = frame->findChild<QCheckBox*>(QString::fromUtf8(category.box.data(), category.box.size()));
    categoryBoxes.push_back(box);
    if (category.box == "chkWhiteSpaces") chkWhiteSpaces = box;
  }

  auto* buttons = new QHBoxLayout();
  auto* selectAll = new QPushButton(tr("&Select All"), frame);
  auto* deselectAll = new QPushButton(tr("&Deselect All"), frame);
  buttons->addWidget(selectAll);
  buttons->addWidget(deselectAll);
  layout->addLayout(buttons);
  if (group == CategoryGroup::Character) {
    cmdSelectAll = selectAll;
    cmdDeselect = deselectAll;
    selectAll->setObjectName("cmdSelectAll");
    deselectAll->setObjectName("cmdDeselect");
    connect(selectAll, &QPushButton::clicked, this, [this] { SetCharacterCategories(1); });
    connect(deselectAll, &QPushButton::clicked, this, [this] { SetCharacterCategories(0); });
  } else {
    cmdVKSelectAll = selectAll;
    cmdVKDeselectAll = deselectAll;
    selectAll->setObjectName("cmdVKSelectAll");
    deselectAll->setObjectName("cmdVKDeselectAll");
    connect(selectAll, &QPushButton::clicked, this, [this] { SetKeyCategories(1); });
    connect(deselectAll, &QPushButton::clicked, this, [this] { SetKeyCategories(0); });
  }
  return frame;
}

void MainWindow::CreateSearchFrames() {
  auto makeSearchBox = [](QWidget* parent, const char* name) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setMaxLength(1);
    box->setAlignment(Qt::AlignCenter);
    QFont font = box->font();
    font.setPointSizeF(9.75);
    box->setFont(font);
    return box;
  };

  fraToolsASCIIHTML = new QGroupBox(tr("&Fast Search (Hotkey: F3)"), fraRightMenu);
  fraToolsASCIIHTML->setObjectName("fraToolsASCIIHTML");
  auto* charLayout = new QVBoxLayout(fraToolsASCIIHTML);
  auto* charLabel = new QLabel(tr("Type or paste any character:"), fraToolsASCIIHTML);
  charLabel->setWordWrap(true);
  fraToolsASCIIHTML->setAccessibleName(fraToolsASCIIHTML->title().remove(QLatin1Char('&')));
  txtFastSearchASCIIHTML = makeSearchBox(fraToolsASCIIHTML, "txtFastSearchASCIIHTML");
  txtFastSearchASCIIHTML->setAccessibleName(tr("Search by character"));
  cmdPasteFastSearchASCIIHTML = new QPushButton(tr("&Paste from Clipboard"), fraToolsASCIIHTML);
  cmdPasteFastSearchASCIIHTML->setObjectName("cmdPasteFastSearchASCIIHTML");
  charLayout->addWidget(charLabel);
  charLayout->addWidget(txtFastSearchASCIIHTML);
  charLayout->addWidget(cmdPasteFastSearchASCIIHTML);

  fraVKFastSearch = new QGroupBox(tr("&Fast Search (Hotkey: F3)"), fraRightMenu);
  fraVKFastSearch->setObjectName("fraVKFastSearch");
  auto* keyLayout = new QVBoxLayout(fraVKFastSearch);
  auto* keyLabel = new QLabel(tr("Click on textbox and press a key"), fraVKFastSearch);
  keyLabel->setWordWrap(true);
  fraVKFastSearch->setAccessibleName(fraVKFastSearch->title().remove(QLatin1Char('&')));
  txtVKSEARCH = makeSearchBox(fraVKFastSearch, "txtVKSEARCH");
  txtVKSEARCH->setAccessibleName(tr("Search by key"));
  // The Menu key is a key to look up here; as a context-menu request the menu would take it.
  txtVKSEARCH->setContextMenuPolicy(Qt::PreventContextMenu);
  keyLayout->addWidget(keyLabel);
  keyLayout->addWidget(txtVKSEARCH);
}

TableList* MainWindow::List(TableKind table) const { return OfTable(table, lvASCII, lvHTML, lvVK); }
QFrame* MainWindow::CopyFrame(TableKind table) const { return OfTable(table, fraCopyASCII, fraCopyHTML, fraCopyVK); }
QComboBox* MainWindow::CopyFormBox(TableKind table) const { return OfTable(table, cmbCopyASCII, cmbCopyHTML, cmbCopyVK); }

BoxStates MainWindow::CategoryStates() const {
  BoxStates states;
  for (const QCheckBox* box : categoryBoxes) states.emplace(box->objectName().toStdString(), BoxState(box));
  return states;
}

void MainWindow::SelectTable() {
  const int index = tsTableSelect->currentIndex() + 1;
  state_.OpenedTable = static_cast<TableKind>(index);
  ShowOpenedTable();
}

void MainWindow::ShowOpenedTable() {
  const int opened = static_cast<int>(state_.OpenedTable);
  if (!IsTableKind(opened)) return;
  // Code as well as the user may change the table; keep the tab strip in step without re-entering.
  if (tsTableSelect->currentIndex() != opened - 1) {
    const QSignalBlocker blocker(tsTableSelect);
    tsTableSelect->setCurrentIndex(opened - 1);
  }
  // Each list lives on its own tab page, so the page switch alone hides the others.
  List(state_.OpenedTable)->setFocus();
  ShowOptionsFor(state_.OpenedTable);
  WriteSetting(state_, QStringLiteral("General"), QStringLiteral("OpenedTable"), QString::number(opened));
  ShowCopyFrame();
}

void MainWindow::ShowOptionsFor(TableKind table) {
  // The character frames and the key frames are two pages of the panel: turning the page hides
  // one pair and shows the other without showing or hiding each frame and all its boxes.
  const bool characters = table != TableKind::VirtualKey;
  if (characters) chkWhiteSpaces->setVisible(table == TableKind::Ascii);
  optionPages_->setCurrentIndex(characters ? 0 : 1);
}

void MainWindow::ShowCopyFrame() {
  const int opened = static_cast<int>(state_.OpenedTable);
  if (!IsTableKind(opened)) return;
  // The outgoing frame goes first: with two frames shown at once, even for a moment, the copy form
  // no longer fits the toolbar, which then moves it behind its extension button for good.
  for (TableKind table : {TableKind::Ascii, TableKind::Html, TableKind::VirtualKey}) {
    if (table != state_.OpenedTable) CopyFrame(table)->hide();
  }
  CopyFrame(state_.OpenedTable)->show();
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
  ExportTableDialog dialog(*this);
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
void MainWindow::ChooseTableFont() { glyphwell::ChooseTableFont(*this); }
void MainWindow::HideToTray() { glyphwell::HideToTray(*this); }

void MainWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() != QEvent::WindowStateChange || !isMinimized() || !mnuMinimizeToSystray->isChecked()) return;
  // Hiding inside the state change confuses some window managers; do it once the change is through.
  QTimer::singleShot(0, this, [this] {
    if (isMinimized()) HideToTray();
  });
}

void MainWindow::CopySelectedEntry() { glyphwell::CopySelectedEntry(*this); }

void MainWindow::OnListItemClick() {
  if (mnuCopyOnSelect->isChecked()) CopySelectedEntry();
}

void MainWindow::OnListKeyDown(TableKind table, QKeyEvent* event) {
  // Tab walks the controls: it leaves the list without searching for the tab row on its way out.
  if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) return;
  if (table == TableKind::VirtualKey) {
    // Moving through the key list copies nothing; the search a key starts copies what it finds.
    // By code, so the keypad's navigation keys move the list too.
    const int vk = VirtualKeyOf(event);
    if ((vk >= 33 && vk <= 36) || vk == 38 || vk == 40) return;
    if (vk != 0) ArmDelayedSearch(*this, lvVK, static_cast<Code>(vk));
  } else if (const QString typed = event->text();
             // Delete, the keypad's too, types no character, though Qt hands it the text of DEL:
             // it would search for code 127 and copy that row over the clipboard.
             event->key() != Qt::Key_Delete && !typed.isEmpty() && typed.toUcs4().size() == 1) {
    ArmDelayedSearch(*this, List(table), SearchCodeOf(typed));
  }
  if (mnuCopyOnSelect->isChecked()) CopySelectedEntry();
}

void MainWindow::FocusFastSearch() {
  QLineEdit* box = state_.OpenedTable == TableKind::VirtualKey ? txtVKSEARCH : txtFastSearchASCIIHTML;
  if (box->isVisible() && box->isEnabled()) box->setFocus(Qt::OtherFocusReason);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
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
  const bool here = widget && widget->window() == this && !qobject_cast<QAbstractButton*>(widget);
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

void MainWindow::ToggleCopyOnSelect() { SetCopyOnSelect(!mnuCopyOnSelect->isChecked()); }

void MainWindow::SetCopyOnSelect(bool on) {
  mnuCopyOnSelect->setChecked(on);
  tbAutoCopy->setIcon(PictureIcon(on ? QStringLiteral(":/toolbar/autocopy_on.png") : QStringLiteral(":/toolbar/autocopy_off.png")));
}

void MainWindow::ApplyCategoryChange() {
  if (state_.Loading) return;
  if (state_.OpenedTable == TableKind::VirtualKey) {
    RegenerateTable(*this, TableKind::VirtualKey, false);
  } else {
    RegenerateTable(*this, TableKind::Ascii, false);
    RegenerateTable(*this, TableKind::Html, false);
  }
  chkWhiteSpaces->setVisible(state_.OpenedTable == TableKind::Ascii);
  ShowOpenedTable();
}

void MainWindow::SetCharacterCategories(int state) {
  state_.Loading = true;
  for (QCheckBox* box : categoryBoxes) {
    if (box->property("tag").toString() == QLatin1String("dchk")) SetBoxState(box, state);
  }
  state_.Loading = false;
  RegenerateTable(*this, TableKind::Ascii, false);
  RegenerateTable(*this, TableKind::Html, false);
  chkWhiteSpaces->setVisible(state_.OpenedTable == TableKind::Ascii);
  ShowOpenedTable();
}

void MainWindow::SetKeyCategories(int state) {
  state_.Loading = true;
  for (QCheckBox* box : categoryBoxes) {
    if (box->property("tag").toString() == QLatin1String("vchk")) SetBoxState(box, state);
  }
  state_.Loading = false;
  RegenerateTable(*this, TableKind::VirtualKey, false);
}

}  // namespace glyphwell

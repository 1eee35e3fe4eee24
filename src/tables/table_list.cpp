#include "tables/table_list.h"

#include <QHeaderView>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include <initializer_list>
#include <utility>

#include "app/frame_style.h"

namespace glyphwell {

namespace {

// Events that leave the rows looking as they were; every other one makes the kept picture stale.
bool Harmless(QEvent::Type type) {
  switch (type) {
    case QEvent::Paint:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
    case QEvent::Move:
    case QEvent::Resize:  // the size is part of the look
    case QEvent::UpdateRequest:
    case QEvent::UpdateLater:
    case QEvent::ChildAdded:
    case QEvent::ChildPolished:
    case QEvent::ChildRemoved:
    case QEvent::LayoutRequest:
    case QEvent::Timer:  // the list's own delayed layout, after changes already counted
    case QEvent::ZOrderChange:
    case QEvent::DeferredDelete:
    case QEvent::StatusTip:
    case QEvent::ToolTip:
    case QEvent::WhatsThis:
    case QEvent::FocusAboutToChange:
    case QEvent::FocusIn:  // focus is part of the look
    case QEvent::FocusOut:
      return true;
    default:
      return false;
  }
}

}  // namespace

TableList::TableList(QWidget* parent) : QTreeWidget(parent) {
  const auto stale = &TableList::Stale;
  QAbstractItemModel* rows = model();
  connect(rows, &QAbstractItemModel::dataChanged, this, stale);
  connect(rows, &QAbstractItemModel::headerDataChanged, this, stale);
  connect(rows, &QAbstractItemModel::layoutChanged, this, stale);
  connect(rows, &QAbstractItemModel::modelReset, this, stale);
  connect(rows, &QAbstractItemModel::rowsInserted, this, stale);
  connect(rows, &QAbstractItemModel::rowsRemoved, this, stale);
  connect(rows, &QAbstractItemModel::rowsMoved, this, stale);
  connect(rows, &QAbstractItemModel::columnsInserted, this, stale);
  connect(rows, &QAbstractItemModel::columnsRemoved, this, stale);
  connect(rows, &QAbstractItemModel::columnsMoved, this, stale);
  QHeaderView* columns = header();
  connect(columns, &QHeaderView::sectionResized, this, stale);
  connect(columns, &QHeaderView::sectionMoved, this, stale);
  connect(columns, &QHeaderView::sortIndicatorChanged, this, stale);
  WatchSelection();
}

TableList::~TableList() {
  // The rows, header and selection outlive this part of the list and still signal as they go.
  for (QObject* watched : std::initializer_list<QObject*>{model(), header(), selectionModel()}) {
    if (watched) disconnect(watched, nullptr, this, nullptr);
  }
}

void TableList::WatchSelection() {
  if (QItemSelectionModel* selection = selectionModel()) {
    const auto stale = &TableList::Stale;
    connect(selection, &QItemSelectionModel::selectionChanged, this, stale);
    connect(selection, &QItemSelectionModel::currentChanged, this, stale);
  }
}

void TableList::setSelectionModel(QItemSelectionModel* selectionModel) {
  if (QItemSelectionModel* old = this->selectionModel()) disconnect(old, nullptr, this, nullptr);
  QTreeWidget::setSelectionModel(selectionModel);
  WatchSelection();
  Stale();
}

bool TableList::event(QEvent* event) {
  if (!Harmless(event->type())) Stale();
  const bool handled = QTreeWidget::event(event);
  if (event->type() == QEvent::FontChange) emit FontChanged();
  return handled;
}

bool TableList::viewportEvent(QEvent* event) {
  if (!Harmless(event->type())) Stale();
  return QTreeWidget::viewportEvent(event);
}

void TableList::showEvent(QShowEvent* event) {
  ++shows_;
  justShown_ = true;
  QTreeWidget::showEvent(event);
}

TableList::Look TableList::CurrentLook(qreal ratio) const {
  return {generation_,        viewport()->size(), ratio,  horizontalScrollBar()->value(), verticalScrollBar()->value(),
          hasFocus(),         isActiveWindow(),   isEnabled()};
}

void TableList::paintEvent(QPaintEvent* event) {
  const bool afterShow = std::exchange(justShown_, false);
  QWidget* view = viewport();
  const QRect whole = view->rect();
  const std::optional<QColor> background = SolidBackground(view);
  // The picture is sized for the same dots per inch as the list, or its texts would not match.
  const int dotsPerMeterX = qRound(view->logicalDpiX() / 0.0254);
  const int dotsPerMeterY = qRound(view->logicalDpiY() / 0.0254);
  // The first time the list is shown there is nothing to gain: it may never be hidden again.
  bool keep = afterShow && shows_ >= 2 && (QRegion(whole) - event->region()).isEmpty() && background &&
              qRound(dotsPerMeterX * 0.0254) == view->logicalDpiX() &&
              qRound(dotsPerMeterY * 0.0254) == view->logicalDpiY();
  QPainter painter;
  const QImage* target = nullptr;
  if (keep) {
    painter.begin(view);
    // A grab into a picture of another ratio draws the style's own pictures scaled; drawn afresh
    // at that ratio they would come out sharper than the list itself draws them.
    target = ExactTarget(&painter);
    keep = target && target->devicePixelRatio() == view->devicePixelRatio();
  }
  const auto drawAfresh = [&] {
    if (painter.isActive()) painter.end();
    picture_ = QImage();
    QTreeWidget::paintEvent(event);
  };
  if (!keep) {
    drawAfresh();
    return;
  }
  const Look look = CurrentLook(view->devicePixelRatio());
  if (picture_.isNull() || !(look == pictureLook_) || picture_.format() != target->format()) {
    // Drawn exactly as the list draws itself: onto a picture of the make-up of the one really drawn
    // on, filled as the window fills the list, with the painter set up as for a widget.
    executeDelayedItemsLayout();
    QImage picture(whole.size() * look.ratio, target->format());
    picture.setDevicePixelRatio(look.ratio);
    picture.setDotsPerMeterX(dotsPerMeterX);
    picture.setDotsPerMeterY(dotsPerMeterY);
    if (picture.isNull()) {
      drawAfresh();
      return;
    }
    picture.fill(*background);
    QPainter rows(&picture);
    rows.setPen(QPen(view->palette().brush(view->foregroundRole()), 1));
    rows.setBackground(*background);
    rows.setFont(view->font());
    rows.setLayoutDirection(view->layoutDirection());
    drawTree(&rows, QRegion(whole));
    rows.end();
    picture_ = std::move(picture);
    pictureLook_ = CurrentLook(look.ratio);  // the layout above may have moved things
  } else {
    ++fromPicture_;
  }
  painter.drawImage(QPoint(0, 0), picture_);
}

}  // namespace glyphwell

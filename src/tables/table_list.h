#pragma once

#include <QImage>
#include <QTreeWidget>

namespace glyphwell {

// A report list that keeps a picture of its rows while another tab hides it: shown again with
// nothing changed, it lays the picture down instead of drawing every cell afresh (the cells were
// half of every table switch). Only the first paint after the list is shown again, covering the
// whole of it, may use the picture; any other paint drops it. Whatever may change how the rows
// look while the list is hidden (its rows and their texts, the selection, the current row,
// scrolling, sizes and column widths, font, palette, style, focus, the window's activation) makes
// the picture stale, and so does any event the list does not know to be harmless.
class TableList : public QTreeWidget {
  Q_OBJECT

 public:
  explicit TableList(QWidget* parent = nullptr);
  ~TableList() override;

  void setSelectionModel(QItemSelectionModel* selectionModel) override;

  // Paints laid down from the kept picture so far.
  int PaintsFromPicture() const { return fromPicture_; }

 signals:
  // The list's font has changed, its header's with it.
  void FontChanged();

 protected:
  bool event(QEvent* event) override;
  bool viewportEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  struct Look {
    quint64 generation = 0;
    QSize size;
    qreal ratio = 0;
    int horizontal = 0;
    int vertical = 0;
    bool focus = false;
    bool active = false;
    bool enabled = false;
    friend bool operator==(const Look&, const Look&) = default;
  };
  Look CurrentLook(qreal ratio) const;
  void Stale() { ++generation_; }
  void WatchSelection();

  QImage picture_;
  Look pictureLook_;
  quint64 generation_ = 0;
  int shows_ = 0;
  bool justShown_ = false;
  int fromPicture_ = 0;
};

}  // namespace glyphwell

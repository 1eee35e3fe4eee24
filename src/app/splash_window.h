#pragma once

#include <QIcon>
#include <QWidget>

class QFrame;
class QLabel;
class QTimer;

namespace glyphwell {

// The frameless picture that stands while start-up builds the tables, and closes itself soon after.
class SplashWindow : public QWidget {
  Q_OBJECT

 public:
  explicit SplashWindow(QWidget* parent = nullptr);

  // Start-up is over: the picture goes after a short pause, unless a click or key sends it sooner.
  void StartHideTimer();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  QIcon picture_;
  QFrame* border_ = nullptr;
  QLabel* infoLabel_ = nullptr;
  QTimer* hideTimer_ = nullptr;
};

}  // namespace glyphwell

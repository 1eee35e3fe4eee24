#include <QAction>
#include <QApplication>
#include <QPalette>
#include <QStyleFactory>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include "app/about_window.h"
#include "app/main_window.h"
#include "tables/tables_panel.h"
#include "app/qt_desktop_services.h"
#include "app/splash_window.h"
#include "app/startup.h"
#include "export/export_table_dialog.h"

using namespace glyphwell;

namespace {

// Fusion's usual dark scheme, as a dark desktop theme hands it to Qt.
QPalette DarkPalette() {
  QPalette dark;
  const QColor window(45, 45, 48), base(30, 30, 32), text(230, 230, 230), disabled(127, 127, 127);
  dark.setColor(QPalette::Window, window);
  dark.setColor(QPalette::WindowText, text);
  dark.setColor(QPalette::Base, base);
  dark.setColor(QPalette::AlternateBase, window);
  dark.setColor(QPalette::ToolTipBase, base);
  dark.setColor(QPalette::ToolTipText, text);
  dark.setColor(QPalette::Text, text);
  dark.setColor(QPalette::Button, window);
  dark.setColor(QPalette::ButtonText, text);
  dark.setColor(QPalette::BrightText, Qt::red);
  dark.setColor(QPalette::Link, QColor(92, 160, 255));
  dark.setColor(QPalette::LinkVisited, QColor(180, 140, 255));
  dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
  dark.setColor(QPalette::HighlightedText, Qt::black);
  dark.setColor(QPalette::PlaceholderText, disabled);
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    dark.setColor(QPalette::Disabled, role, disabled);
  }
  return dark;
}

}  // namespace

// Starts the program on a throw-away settings folder, in a dark Fusion theme and with a platform
// font of the given point size when asked, with one of its windows open, so that each can be
// looked at on a dark or HiDPI screen or with a desktop's larger font:
//   theme_preview [--dark] [--font=POINTS] [ascii|html|keys|unicode|converter|export|about|splash|font]
int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  const QStringList args = QApplication::arguments();
  if (args.contains(QStringLiteral("--dark"))) {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(DarkPalette());
  }
  for (const QString& arg : args) {
    if (!arg.startsWith(QLatin1String("--font="))) continue;
    QFont platform = QApplication::font();
    platform.setPointSizeF(arg.mid(7).toDouble());
    QApplication::setFont(platform);
  }
  const QString view = args.size() > 1 && !args.last().startsWith(QLatin1String("--")) ? args.last() : QString();

  QTemporaryDir folder;
  QtDesktopServices services;
  AppState state(services);
  auto window = Main(state, folder.path());
  if (view == QLatin1String("html")) window->Tables().setCurrentIndex(1);
  if (view == QLatin1String("keys")) window->Tables().setCurrentIndex(2);
  if (view == QLatin1String("unicode")) window->Tables().setCurrentIndex(TablesPanel::kUnicodeTab);
  QTimer::singleShot(600, window.get(), [&] {
    if (view == QLatin1String("converter")) window->findChild<QAction*>("mnuNumericalConversion")->trigger();
    if (view == QLatin1String("export")) window->findChild<QAction*>("mnuGenerateTable")->trigger();
    if (view == QLatin1String("about")) window->findChild<QAction*>("mnuAbout")->trigger();
    if (view == QLatin1String("splash")) (new SplashWindow())->show();
    if (view == QLatin1String("font")) window->findChild<QAction*>("mnuSelectFont")->trigger();
  });
  return QApplication::exec();
}

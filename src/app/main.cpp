#include <QApplication>

#include "app/main_window.h"
#include "app/startup.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Glyphwell"));
  glyphwell::AppState state;
  auto window = glyphwell::Main(state);
  return QApplication::exec();
}

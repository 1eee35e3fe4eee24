#pragma once

#include <QLatin1String>
#include <QObject>
#include <QtGlobal>

namespace glyphwell {

// A window's control found the way the screen reader and the end-to-end scripts find it, by its
// objectName. A control that is not there stops the run with its name instead of a crash.
template <typename T>
T* Control(const QObject* window, const char* name) {
  T* control = window->findChild<T*>(QLatin1String(name));
  if (!control) qFatal("no control named %s", name);
  return control;
}

}  // namespace glyphwell

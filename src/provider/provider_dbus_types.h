#pragma once

#include <QByteArray>
#include <QDBusArgument>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariantMap>

namespace glyphwell {

// A picture as the desktops' D-Bus interfaces take it, "(iiibiiay)": width, height, bytes a row,
// alpha, bits a sample, samples a pixel, the bytes (RGBA, rows top down).
struct DBusIconData {
  int width = 0;
  int height = 0;
  int rowStride = 0;
  bool hasAlpha = true;
  int bitsPerSample = 8;
  int channels = 4;
  QByteArray data;
};

// One match for KRunner, "(sssida{sv})": id, text, icon name, match type, relevance, properties.
struct RunnerMatch {
  QString id;
  QString text;
  QString iconName;
  int type = 0;
  double relevance = 0;
  QVariantMap properties;
};

// One action KRunner offers on a match, "(sss)": id, text, icon name.
struct RunnerAction {
  QString id;
  QString text;
  QString iconName;
};

QDBusArgument& operator<<(QDBusArgument& argument, const DBusIconData& icon);
const QDBusArgument& operator>>(const QDBusArgument& argument, DBusIconData& icon);
QDBusArgument& operator<<(QDBusArgument& argument, const RunnerMatch& match);
const QDBusArgument& operator>>(const QDBusArgument& argument, RunnerMatch& match);
QDBusArgument& operator<<(QDBusArgument& argument, const RunnerAction& action);
const QDBusArgument& operator>>(const QDBusArgument& argument, RunnerAction& action);

// Once, before any of them crosses the bus.
void RegisterProviderDBusTypes();

}  // namespace glyphwell

Q_DECLARE_METATYPE(glyphwell::DBusIconData)
Q_DECLARE_METATYPE(glyphwell::RunnerMatch)
Q_DECLARE_METATYPE(glyphwell::RunnerAction)

/*
 * Marshals the icon, KRunner match and KRunner action structures for D-Bus. Each operator writes
 * or reads the fields inside one structure in the order of its D-Bus signature, so every writer,
 * its reader and the signature must stay in step. RegisterProviderDBusTypes registers these types
 * and the lists the exported interfaces return, so QtDBus can carry them in replies and variants.
 */
#include "provider/provider_dbus_types.h"

#include <QDBusMetaType>

namespace glyphwell {

QDBusArgument& operator<<(QDBusArgument& argument, const DBusIconData& icon) {
  argument.beginStructure();
  // The field order follows "(iiibiiay)"; moving a field changes the signature the bus sees.
  argument << icon.width << icon.height << icon.rowStride << icon.hasAlpha << icon.bitsPerSample << icon.channels
           << icon.data;
  argument.endStructure();
  return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, DBusIconData& icon) {
  argument.beginStructure();
  argument >> icon.width >> icon.height >> icon.rowStride >> icon.hasAlpha >> icon.bitsPerSample >> icon.channels >>
      icon.data;
  argument.endStructure();
  return argument;
}

QDBusArgument& operator<<(QDBusArgument& argument, const RunnerMatch& match) {
  argument.beginStructure();
  // Follows "(sssida{sv})": the three strings, then the type as int, the relevance as double and
  // the properties map.
  argument << match.id << match.text << match.iconName << match.type << match.relevance << match.properties;
  argument.endStructure();
  return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, RunnerMatch& match) {
  argument.beginStructure();
  argument >> match.id >> match.text >> match.iconName >> match.type >> match.relevance >> match.properties;
  argument.endStructure();
  return argument;
}

QDBusArgument& operator<<(QDBusArgument& argument, const RunnerAction& action) {
  argument.beginStructure();
  argument << action.id << action.text << action.iconName;
  argument.endStructure();
  return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, RunnerAction& action) {
  argument.beginStructure();
  argument >> action.id >> action.text >> action.iconName;
  argument.endStructure();
  return argument;
}

void RegisterProviderDBusTypes() {
  qDBusRegisterMetaType<DBusIconData>();
  qDBusRegisterMetaType<RunnerMatch>();
  // Lists are registered on their own because the interfaces return arrays of matches and actions,
  // not single ones.
  qDBusRegisterMetaType<QList<RunnerMatch>>();
  qDBusRegisterMetaType<RunnerAction>();
  qDBusRegisterMetaType<QList<RunnerAction>>();
  // Needed for the list of result metadata maps the shell interface returns.
  qDBusRegisterMetaType<QList<QVariantMap>>();
}

}  // namespace glyphwell

"""Calls the search provider on the session bus as a desktop would, with what gdbus cannot send.

  provider_call.py big       a query of a megabyte to both interfaces, and a thousand ids; prints
                             the number of results of each
  provider_call.py invalid   a query whose bytes are not UTF-8, written to the bus by hand (no
                             library sends one); prints what became of it
  provider_call.py time N QUERY
                             one GetInitialResultSet call for QUERY (the first: a cold start when
                             the provider does not run), then N more; prints the first call's time
                             and the median of the others, in ms
  provider_call.py notifications FILE
                             a notification service that writes each notification's summary and
                             body, a line each, to FILE, until it is ended
  provider_call.py metas N QUERY
                             the median of N GetResultMetas calls for the ids QUERY finds, in ms
"""
import os
import socket
import statistics
import struct
import sys
import time

import gi

gi.require_version("Gio", "2.0")
from gi.repository import Gio, GLib  # noqa: E402

NAME = "org.example.glyphwell.SearchProvider"
SHELL = ("/org/example/glyphwell/SearchProvider", "org.gnome.Shell.SearchProvider2")
RUNNER = ("/org/example/glyphwell/KRunner", "org.kde.krunner1")


def call(bus, where, method, args, reply):
    path, interface = where
    result = bus.call_sync(NAME, path, interface, method, args, GLib.VariantType(reply),
                           Gio.DBusCallFlags.NONE, 60000, None)
    return result.unpack()[0]


def big():
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    megabyte = 1 << 20
    print("shell", len(call(bus, SHELL, "GetInitialResultSet", GLib.Variant("(as)", (["a" * megabyte],)), "(as)")))
    print("runner", len(call(bus, RUNNER, "Match", GLib.Variant("(s)", ("\u2603" * (megabyte // 3),)), "(a(sssida{sv}))")))
    print("metas", len(call(bus, SHELL, "GetResultMetas", GLib.Variant("(as)", (["2603"] * 1000,)), "(aa{sv})")))


def pad(data, n):
    return data + b"\0" * (-len(data) % n)


def message(serial, path, interface, member, destination, signature=b"", body=b""):
    # The fields start 16 bytes in, so aligning within them aligns in the message.
    fields = b""
    for code, kind, value in ((1, b"o", path), (2, b"s", interface), (3, b"s", member), (6, b"s", destination)):
        raw = value.encode()
        fields = pad(fields, 8) + bytes([code, 1]) + kind + b"\0"
        fields = pad(fields, 4) + struct.pack("<I", len(raw)) + raw + b"\0"
    if signature:
        fields = pad(fields, 8) + bytes([8, 1]) + b"g\0" + bytes([len(signature)]) + signature + b"\0"
    header = struct.pack("<cBBBII", b"l", 1, 0, 1, len(body), serial) + struct.pack("<I", len(fields)) + fields
    return pad(header, 8) + body


def invalid():
    address = os.environ["DBUS_SESSION_BUS_ADDRESS"]
    options = dict(part.split("=", 1) for part in address.split(":", 1)[1].split(","))
    sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    if "abstract" in options:
        sock.connect("\0" + options["abstract"])
    else:
        sock.connect(options["path"])
    sock.sendall(b"\0AUTH EXTERNAL " + str(os.getuid()).encode().hex().encode() + b"\r\n")
    if not sock.recv(4096).startswith(b"OK"):
        print("not authenticated")
        return
    sock.sendall(b"BEGIN\r\n")
    sock.sendall(message(1, "/org/freedesktop/DBus", "org.freedesktop.DBus", "Hello", "org.freedesktop.DBus"))
    query = b"snow\xff\xfeman"
    item = struct.pack("<I", len(query)) + query + b"\0"
    body = struct.pack("<I", len(item)) + item
    sock.sendall(message(2, SHELL[0], SHELL[1], "GetInitialResultSet", NAME, b"as", body))
    sock.settimeout(10)
    received = b""
    try:
        while True:
            chunk = sock.recv(65536)
            if not chunk:
                print("the bus closed the connection")
                return
            received += chunk
    except socket.timeout:
        print("no answer; received", len(received), "bytes")


def timed(count, words):
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    query = GLib.Variant("(as)", (words.split(),))
    times = []
    for _ in range(count + 1):
        start = time.perf_counter()
        call(bus, SHELL, "GetInitialResultSet", query, "(as)")
        times.append((time.perf_counter() - start) * 1000)
    print("%.3f %.3f" % (times[0], statistics.median(times[1:]) if count else 0))


def metas(count, words):
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    ids = call(bus, SHELL, "GetInitialResultSet", GLib.Variant("(as)", (words.split(),)), "(as)")
    times = []
    for _ in range(count):
        start = time.perf_counter()
        # The answer is left as the bus gave it: turning its pictures into Python lists would
        # cost more than the call.
        bus.call_sync(NAME, SHELL[0], SHELL[1], "GetResultMetas", GLib.Variant("(as)", (ids,)),
                      GLib.VariantType("(aa{sv})"), Gio.DBusCallFlags.NONE, 60000, None)
        times.append((time.perf_counter() - start) * 1000)
    print("%d %.3f" % (len(ids), statistics.median(times)))


NOTIFICATIONS = """<node><interface name="org.freedesktop.Notifications">
  <method name="Notify">
    <arg type="s" direction="in"/><arg type="u" direction="in"/><arg type="s" direction="in"/>
    <arg type="s" direction="in"/><arg type="s" direction="in"/><arg type="as" direction="in"/>
    <arg type="a{sv}" direction="in"/><arg type="i" direction="in"/><arg type="u" direction="out"/>
  </method>
</interface></node>"""


def notifications(path):
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    interface = Gio.DBusNodeInfo.new_for_xml(NOTIFICATIONS).interfaces[0]

    def called(connection, sender, object_path, interface_name, method, parameters, invocation):
        _, _, _, summary, body, _, _, _ = parameters.unpack()
        with open(path, "a", encoding="utf-8") as out:
            out.write("%s\t%s\n" % (summary, body))
        invocation.return_value(GLib.Variant("(u)", (1,)))

    bus.register_object("/org/freedesktop/Notifications", interface, called, None, None)
    Gio.bus_own_name_on_connection(bus, "org.freedesktop.Notifications", Gio.BusNameOwnerFlags.NONE, None, None)
    GLib.MainLoop().run()


if __name__ == "__main__":
    {"big": big, "invalid": invalid, "time": lambda: timed(int(sys.argv[2]), sys.argv[3]),
     "metas": lambda: metas(int(sys.argv[2]), sys.argv[3]),
     "notifications": lambda: notifications(sys.argv[2])}[sys.argv[1]]()

#!/usr/bin/python3
"""Presses and lets go the key of an X keycode through XTest, on the display of $DISPLAY.

  press_keycode.py KEYCODE...

Unlike `xdotool key`, which presses a modifier's first key around a keysym it maps to a modifier
(the left Ctrl around the right one), this presses exactly the keys given, one after another.
"""
import ctypes
import sys

x11 = ctypes.CDLL("libX11.so.6")
xtest = ctypes.CDLL("libXtst.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XFlush.argtypes = [ctypes.c_void_p]
x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
xtest.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]

display = x11.XOpenDisplay(None)
if not display:
    sys.exit("no X display")
for keycode in (int(code) for code in sys.argv[1:]):
    for down in (True, False):
        if not xtest.XTestFakeKeyEvent(display, keycode, down, 0):
            sys.exit(f"XTest refused keycode {keycode}")
        x11.XFlush(display)
x11.XCloseDisplay(display)

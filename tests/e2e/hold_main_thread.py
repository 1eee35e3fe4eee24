#!/usr/bin/python3
"""Holds a process's main thread still while its other threads run on, as a window busy for
seconds would be; lets it go when standard input ends.

  hold_main_thread.py PID

Prints "held" once the thread stands still; exits with 77 where the system allows no tracing.
"""
import ctypes
import sys

PTRACE_DETACH, PTRACE_SEIZE, PTRACE_INTERRUPT = 17, 0x4206, 0x4207
WALL = 0x40000000

libc = ctypes.CDLL(None, use_errno=True)
libc.ptrace.argtypes = [ctypes.c_long, ctypes.c_long, ctypes.c_void_p, ctypes.c_void_p]
libc.waitpid.argtypes = [ctypes.c_int, ctypes.POINTER(ctypes.c_int), ctypes.c_int]

thread = int(sys.argv[1])  # the main thread's id is the process's
# Seized, not attached: only the thread interrupted stops, not the whole process.
if libc.ptrace(PTRACE_SEIZE, thread, None, None) != 0:
    sys.exit(77)
if libc.ptrace(PTRACE_INTERRUPT, thread, None, None) != 0:
    sys.exit(77)
status = ctypes.c_int()
libc.waitpid(thread, ctypes.byref(status), WALL)
print("held", flush=True)
sys.stdin.read()
libc.ptrace(PTRACE_DETACH, thread, None, None)

/* Launches a program and reports, in milliseconds, how long it took until a top-level window of
 * the given title was mapped, then its resident memory one second later (kB). Used by the
 * start-up benchmark; needs a running X server. Usage: map_wait "<title>" <program> [args...] */
#define _POSIX_C_SOURCE 200809L
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double now_ms(void) {
  struct timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return ts.tv_sec * 1000.0 + ts.tv_nsec / 1e6;
}

static long rss_kb(pid_t pid) {
  char path[64], line[256];
  snprintf(path, sizeof path, "/proc/%d/status", (int)pid);
  FILE* f = fopen(path, "r");
  if (!f) return -1;
  long kb = -1;
  while (fgets(line, sizeof line, f)) {
    if (strncmp(line, "VmRSS:", 6) == 0) kb = strtol(line + 6, NULL, 10);
  }
  fclose(f);
  return kb;
}

static int has_title(Display* d, Window w, const char* title) {
  char* name = NULL;
  int match = 0;
  if (XFetchName(d, w, &name) && name) {
    match = strcmp(name, title) == 0;
    XFree(name);
  }
  return match;
}

int main(int argc, char** argv) {
  if (argc < 3) {
    fprintf(stderr, "usage: map_wait TITLE PROGRAM [ARGS...]\n");
    return 2;
  }
  Display* d = XOpenDisplay(NULL);
  if (!d) {
    fprintf(stderr, "map_wait: no X display\n");
    return 2;
  }
  Window root = DefaultRootWindow(d);
  XSelectInput(d, root, SubstructureNotifyMask);
  XSync(d, False);

  double start = now_ms();
  pid_t pid = fork();
  if (pid == 0) {
    execvp(argv[2], argv + 2);
    _exit(127);
  }
  double mapped = -1;
  while (mapped < 0) {
    if (now_ms() - start > 30000) break;
    while (XPending(d)) {
      XEvent e;
      XNextEvent(d, &e);
      if (e.type == MapNotify && has_title(d, e.xmap.window, argv[1])) mapped = now_ms();
      /* A window may be named after it is first mapped; watch its property changes too. */
      if (e.type == CreateNotify) XSelectInput(d, e.xcreatewindow.window, PropertyChangeMask | StructureNotifyMask);
      if (e.type == PropertyNotify && mapped < 0) {
        XWindowAttributes a;
        if (XGetWindowAttributes(d, e.xproperty.window, &a) && a.map_state == IsViewable &&
            has_title(d, e.xproperty.window, argv[1]))
          mapped = now_ms();
      }
    }
    if (mapped < 0) usleep(200);
  }
  if (mapped < 0) {
    fprintf(stderr, "map_wait: no window titled '%s' within 30 s\n", argv[1]);
    kill(pid, SIGKILL);
    return 1;
  }
  usleep(1000 * 1000);
  long kb = rss_kb(pid);
  kill(pid, SIGTERM);
  waitpid(pid, NULL, 0);
  printf("%.1f %ld\n", mapped - start, kb);
  return 0;
}

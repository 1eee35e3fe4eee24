/* Launches a program and watches its main window from outside, the way the X server sees it:
 *   map      ms from launch until the top-level window of the given title is mapped
 *   paint    ms from launch until the first repaint after the map that touches the probe area (a
 *            part of the list; XDamage reports what the program drew into the window)
 *   rss      kB resident once start-up has settled
 *   visited  kB resident after Alt+T, Alt+V, Alt+A (the three tables) have been pressed and settled
 * printed on one line in that order, -1 for what was not asked for. With --latency N it then presses
 * Alt+T, Alt+V, Alt+A in turn N times and prints each key's time from the press reaching the
 * server (XTest) to the first repaint of the window, one line "latency MS MS ...".
 * The bench tools may use Xlib; the program never does.
 * --trace shows every repaint on stderr.
 * Usage: window_watch [--size WxH] [--settle MS] [--visit] [--latency N] [--probe X0,Y0,X1,Y1] [--trace]
 *                     TITLE PROGRAM [ARGS...] */
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

double NowMs() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return ts.tv_sec * 1000.0 + ts.tv_nsec / 1e6;
}

long RssKb(pid_t pid) {
  char path[64], line[256];
  snprintf(path, sizeof path, "/proc/%d/status", static_cast<int>(pid));
  FILE* f = fopen(path, "r");
  if (!f) return -1;
  long kb = -1;
  while (fgets(line, sizeof line, f)) {
    if (strncmp(line, "VmRSS:", 6) == 0) kb = strtol(line + 6, nullptr, 10);
  }
  fclose(f);
  return kb;
}

bool HasTitle(Display* d, Window w, const char* title) {
  char* name = nullptr;
  bool match = false;
  if (XFetchName(d, w, &name) && name) {
    match = strcmp(name, title) == 0;
    XFree(name);
  }
  return match;
}

struct Watch {
  Display* d = nullptr;
  int damageEvent = 0;
  const char* title = nullptr;
  Window window = 0;  // the main window, once mapped
  // Part of the list's area in both windows, as fractions of the window's size: the first repaint
  // that touches it is the list's first paint (the splash may still hide the rest of it).
  double probe[4] = {0.05, 0.2, 0.6, 0.95};
  bool trace = false;  // every repaint on stderr, to see what a figure is made of

  // A window may be named after it is first mapped, so property changes count as well as the map.
  bool IsMainWindowMapped(const XEvent& e) {
    if (e.type == MapNotify) return HasTitle(d, e.xmap.window, title) ? (window = e.xmap.window) : false;
    if (e.type == PropertyNotify) {
      XWindowAttributes a;
      if (XGetWindowAttributes(d, e.xproperty.window, &a) && a.map_state == IsViewable &&
          HasTitle(d, e.xproperty.window, title))
        return (window = e.xproperty.window);
    }
    return false;
  }

  // Damage is watched on every top-level window from its creation: the main window is known only
  // by its title, which may come later than its first drawing could.
  void Track(const XEvent& e) {
    if (e.type != CreateNotify) return;
    XSelectInput(d, e.xcreatewindow.window, PropertyChangeMask | StructureNotifyMask);
    XDamageCreate(d, e.xcreatewindow.window, XDamageReportRawRectangles);
  }

  bool TouchesProbe(const XDamageNotifyEvent& e) {
    XWindowAttributes a;
    if (!XGetWindowAttributes(d, window, &a)) return false;
    const double x0 = a.width * probe[0], y0 = a.height * probe[1], x1 = a.width * probe[2], y1 = a.height * probe[3];
    return e.area.x < x1 && x0 < e.area.x + e.area.width && e.area.y < y1 && y0 < e.area.y + e.area.height;
  }

  // The next event within the deadline, or false.
  bool Next(XEvent& e, double deadline) {
    while (!XPending(d)) {
      if (NowMs() > deadline) return false;
      usleep(100);
    }
    XNextEvent(d, &e);
    Track(e);
    return true;
  }

  bool IsDamage(const XEvent& e) const {
    if (e.type != damageEvent + XDamageNotify) return false;
    const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(e);
    if (trace) {
      fprintf(stderr, "%.1f damage 0x%lx %dx%d+%d+%d%s\n", NowMs(), damage.drawable, damage.area.width,
              damage.area.height, damage.area.x, damage.area.y, damage.drawable == window ? " (main window)" : "");
    }
    return damage.drawable == window;
  }

  // Waits for the window's next repaint; the time it arrived, or -1 after `timeout` ms.
  double AwaitRepaint(double timeout) {
    const double deadline = NowMs() + timeout;
    XEvent e;
    while (Next(e, deadline)) {
      if (IsDamage(e)) return NowMs();
    }
    return -1;
  }

  // Lets the program finish what it draws: returns after `quiet` ms without a repaint.
  void Settle(double quiet) {
    XEvent e;
    while (Next(e, NowMs() + quiet)) {
    }
  }

  // Alt+letter through XTest, as a keyboard gives it; the time the press reached the server.
  double PressAlt(KeySym letter) {
    const KeyCode alt = XKeysymToKeycode(d, XK_Alt_L), key = XKeysymToKeycode(d, letter);
    XTestFakeKeyEvent(d, alt, True, CurrentTime);
    XTestFakeKeyEvent(d, key, True, CurrentTime);
    XSync(d, False);
    const double sent = NowMs();
    XTestFakeKeyEvent(d, key, False, CurrentTime);
    XTestFakeKeyEvent(d, alt, False, CurrentTime);
    XFlush(d);
    return sent;
  }
};

// Windows come and go while they are watched, and input-only ones take no damage: neither is an
// error of the measurement.
int IgnoreXError(Display*, XErrorEvent*) { return 0; }

const KeySym kTableKeys[] = {XK_t, XK_v, XK_a};  // HTML, virtual keys, ASCII: every press changes the table

}  // namespace

int main(int argc, char** argv) {
  int width = 0, height = 0, latencyCount = 0;
  double settle = 1000;
  bool visit = false;
  Watch w;
  int arg = 1;
  for (; arg < argc && strncmp(argv[arg], "--", 2) == 0; ++arg) {
    const std::string option = argv[arg];
    const char* value = arg + 1 < argc ? argv[arg + 1] : "";
    if (option == "--visit" || option == "--trace") {
      (option == "--visit" ? visit : w.trace) = true;
      continue;
    }
    ++arg;
    if (option == "--size") sscanf(value, "%dx%d", &width, &height);
    else if (option == "--settle") settle = atof(value);
    else if (option == "--latency") latencyCount = atoi(value);
    else if (option == "--probe") sscanf(value, "%lf,%lf,%lf,%lf", &w.probe[0], &w.probe[1], &w.probe[2], &w.probe[3]);
    else {
      fprintf(stderr, "window_watch: unknown option %s\n", option.c_str());
      return 2;
    }
  }
  if (argc - arg < 2) {
    fprintf(stderr, "usage: window_watch [--size WxH] [--settle MS] [--visit] [--latency N] [--probe X0,Y0,X1,Y1] [--trace] TITLE PROGRAM [ARGS...]\n");
    return 2;
  }
  w.title = argv[arg];
  w.d = XOpenDisplay(nullptr);
  int damageError = 0, xtest = 0;
  if (!w.d || !XDamageQueryExtension(w.d, &w.damageEvent, &damageError) ||
      !XTestQueryExtension(w.d, &xtest, &xtest, &xtest, &xtest)) {
    fprintf(stderr, "window_watch: no X display with the DAMAGE and XTEST extensions\n");
    return 2;
  }
  XSetErrorHandler(IgnoreXError);
  XSelectInput(w.d, DefaultRootWindow(w.d), SubstructureNotifyMask);
  XSync(w.d, False);

  const double start = NowMs();
  const pid_t pid = fork();
  if (pid == 0) {
    execvp(argv[arg + 1], argv + arg + 1);
    _exit(127);
  }
  auto fail = [&](const char* what) {
    fprintf(stderr, "window_watch: %s '%s' within 30 s\n", what, w.title);
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return 1;
  };
  double mapped = -1, painted = -1;
  const double deadline = start + 30000;
  XEvent e;
  while (painted < 0 && w.Next(e, deadline)) {
    if (mapped < 0 && w.IsMainWindowMapped(e)) {
      mapped = NowMs();
      if (w.trace) fprintf(stderr, "%.1f map 0x%lx\n", mapped, w.window);
    }
    if (mapped >= 0 && w.IsDamage(e) && w.TouchesProbe(reinterpret_cast<XDamageNotifyEvent&>(e))) painted = NowMs();
  }
  if (mapped < 0) return fail("no window titled");
  if (painted < 0) return fail("no first paint of the list in the window");

  long rss = -1, visited = -1;
  if (settle > 0) {
    if (width > 0) {
      XResizeWindow(w.d, w.window, width, height);
      w.AwaitRepaint(1000);
    }
    XSetInputFocus(w.d, w.window, RevertToParent, CurrentTime);
    w.Settle(settle);
    rss = RssKb(pid);
    if (visit) {
      for (KeySym key : kTableKeys) {
        w.PressAlt(key);
        w.AwaitRepaint(300);
      }
      w.Settle(settle);
      visited = RssKb(pid);
    }
  }
  printf("%.1f %.1f %ld %ld\n", mapped - start, painted - start, rss, visited);

  if (latencyCount > 0) {
    printf("latency");
    for (int i = 0; i < latencyCount; ++i) {
      const double sent = w.PressAlt(kTableKeys[i % 3]);
      const double repainted = w.AwaitRepaint(1000);
      printf(" %.2f", repainted < 0 ? -1.0 : repainted - sent);
      w.Settle(100);  // the next press starts on a quiet window
    }
    printf("\n");
  }
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
  return 0;
}

/* Clicks at a screen point and prints, in milliseconds, how long it took until
 * a top-level window was mapped, until the screen stopped changing after it
 * (the last damage before 300 ms of quiet), and until every row of the screen
 * had been changed across its full width after the map (the first full
 * picture; later changes, such as a text box's caret, come after it).
 * Usage: show_timer x y   prints: mapped last full */
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <X11/extensions/XTest.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/select.h>
#include <time.h>
#include <unistd.h>

static double now_ms(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

int main(int argc, char** argv) {
  if (argc < 3) {
    fprintf(stderr, "usage: show_timer x y\n");
    return 2;
  }
  Display* d = XOpenDisplay(NULL);
  int ev_base, err_base;
  if (!d || !XDamageQueryExtension(d, &ev_base, &err_base)) {
    fprintf(stderr, "show_timer: no display with damage reports\n");
    return 2;
  }
  Window root = DefaultRootWindow(d);
  XSelectInput(d, root, SubstructureNotifyMask);
  XDamageCreate(d, root, XDamageReportRawRectangles);
  XTestFakeMotionEvent(d, -1, atoi(argv[1]), atoi(argv[2]), 0);
  XSync(d, False);
  usleep(200000);
  while (XPending(d)) {  /* what the move itself changed */
    XEvent e;
    XNextEvent(d, &e);
  }
  const int width = DisplayWidth(d, DefaultScreen(d)), height = DisplayHeight(d, DefaultScreen(d));
  unsigned char* row_done = calloc((size_t)height, 1);
  int rows = 0;
  double start = now_ms(), mapped = -1, last = start, full = -1;
  XTestFakeButtonEvent(d, 1, True, 0);
  XTestFakeButtonEvent(d, 1, False, 0);
  XFlush(d);
  int fd = ConnectionNumber(d);
  for (;;) {
    while (XPending(d)) {
      XEvent e;
      XNextEvent(d, &e);
      if (e.type == MapNotify && mapped < 0) mapped = now_ms() - start;
      if (e.type == ev_base + XDamageNotify && mapped >= 0) {
        last = now_ms();
        const XDamageNotifyEvent* de = (const XDamageNotifyEvent*)&e;
        if (de->area.x <= 0 && de->area.x + de->area.width >= width)
          for (int y = de->area.y < 0 ? 0 : de->area.y; y < de->area.y + de->area.height && y < height; ++y)
            if (!row_done[y]) {
              row_done[y] = 1;
              ++rows;
            }
        if (full < 0 && rows == height) full = last - start;
      }
    }
    double quiet_until = (mapped >= 0 ? last : now_ms()) + 300;
    double wait = quiet_until - now_ms();
    if (now_ms() - start > 10000) break;
    if (mapped >= 0 && wait <= 0) break;
    fd_set fds;
    FD_ZERO(&fds);
    FD_SET(fd, &fds);
    struct timeval tv = {0, (long)((wait > 0 ? wait : 10) * 1000)};
    select(fd + 1, &fds, NULL, NULL, &tv);
  }
  printf("%.1f %.1f %.1f\n", mapped, mapped >= 0 ? last - start : -1.0, full);
  free(row_done);
  XCloseDisplay(d);
  return 0;
}

#include "platform/Memory.h"

#include <QBackingStore>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QWidget>

#include <sys/mman.h>
#include <unistd.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace platform {

void trimHeap() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

void giveBackMemory() {
  // Qt's font cache keeps every engine it made until the program ends; this
  // drops the cache, and a new one fills as text is drawn.
  QFont::cleanup();
  trimHeap();
}

namespace {
// Window systems whose backing store makes its image when it is resized. Others
// make it only when painting starts: Wayland's reads a buffer that is not there
// yet. Unknown ones are left to fault their pages in as they paint.
bool bufferMadeAtResize() {
  static const bool made = [] {
    const QString name = QGuiApplication::platformName();
    for (const char* known : {"xcb", "offscreen", "vnc", "linuxfb", "eglfs", "minimal"})
      if (name == QLatin1String(known)) return true;
    return false;
  }();
  return made;
}
}  // namespace

void prepareWindowBuffer(QWidget* w) {
  QBackingStore* store = w ? w->backingStore() : nullptr;
  if (!store || !w->isWindow() || !bufferMadeAtResize()) return;
  // The repaint manager keeps a buffer of the window's size, so this is the
  // one the first paint draws into.
  if (store->size() != w->size()) store->resize(w->size());
  const auto* image = dynamic_cast<const QImage*>(store->paintDevice());
  if (!image || image->isNull()) return;
#ifdef MADV_POPULATE_WRITE
  const auto page = static_cast<quintptr>(sysconf(_SC_PAGESIZE));
  const auto begin = reinterpret_cast<quintptr>(image->constBits()) & ~(page - 1);
  const auto end = reinterpret_cast<quintptr>(image->constBits()) + quintptr(image->sizeInBytes());
  // One call instead of a fault for each page; an older kernel says no and
  // the paint faults them in as before.
  madvise(reinterpret_cast<void*>(begin), end - begin, MADV_POPULATE_WRITE);
#endif
}

}  // namespace platform

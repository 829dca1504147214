#include "platform/Memory.h"

#include <QFont>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace platform {

void giveBackMemory() {
  // Qt's font cache keeps every engine it made until the program ends; this
  // drops the cache, and a new one fills as text is drawn.
  QFont::cleanup();
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

}  // namespace platform

#pragma once

namespace platform {

// Gives back what closed windows leave behind: the engines of Qt's font cache
// (glyphs and mapped font files) and the free heap. The windows still open
// load the fonts they show again on their next paint, as Qt does itself when
// the system's fonts change. Call it from the event loop, never while painting.
void giveBackMemory();

}  // namespace platform

#pragma once
// What the program gives back to the system, and how it takes memory in.

class QWidget;

namespace platform {

// Gives the allocator's free heap back to the system (where the C library can).
void trimHeap();

// Gives back what closed windows leave behind: the engines of Qt's font cache
// (glyphs and mapped font files) and the free heap. The windows still open
// load the fonts they show again on their next paint, as Qt does itself when
// the system's fonts change. Call it from the event loop, never while painting.
void giveBackMemory();

// Makes the screen buffer of the shown top-level window `w` now, with all its
// pages in place, instead of letting its first paint fault them in one by one.
// Only where the window system makes the buffer at resize (X, offscreen, the
// framebuffer ones); elsewhere (Wayland) it does nothing.
void prepareWindowBuffer(QWidget* w);

}  // namespace platform

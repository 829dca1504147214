#pragma once
// The gradient behind the full-screen windows and the exercise windows.
#include <QImage>

namespace platform {

// Loaded once and shared by every window, kept in 8 bits on its own colours
// (a quarter of the memory of a full-colour copy, and the same pixels).
const QImage& verloopBeeld();

}  // namespace platform

#pragma once
// A click that shows another control or window on its own spot (a run button
// that puts the next one in its place, "Verder" that hands over to the next
// window or the menu) would act again on what it showed when the child clicks
// twice or three times quickly: the second click comes as a double-click, the
// third as a click of its own. So after such a click a press on its spot is
// dropped, with its double-click and release, whichever window lies there
// now, as long as each press comes within the double-click time of the one
// before; a later click acts. Every other control takes every click.
//
// A held key is such a run too: the window system repeats it. A repeat of a
// key that presses a button acts nowhere, and a window shown while a key is
// held takes none of it.
class QString;
class QWidget;

namespace platform {

// A click on this control may show another control or window on its spot.
void guardSpotAfterClick(QWidget* control);

// How the window system gives a held key's repeats: flagged as repeats, or (X)
// as a release and a press at one time, which Qt flags only when it finds both
// in its queue at once, which a busy machine may keep from it.
enum class KeyRepeats { Flagged, AsReleaseAndPress };
KeyRepeats keyRepeatsOf(const QString& platformName);

// From here on, held keys act once (see above); typing repeats as before.
// Repeats are told as this platform gives them, or as `how` says (tests).
void keysActOncePerPress();
void keysActOncePerPress(KeyRepeats how);

// A window that has handed over to the next one is only hidden until it is
// deleted: from here on no input or timer event reaches it or its children.
void shutOutAfterHandOver(QWidget* window);

}  // namespace platform

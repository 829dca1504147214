#pragma once
// A click that shows another control or window on its own spot (a run button
// that puts the next one in its place, "Verder" that hands over to the next
// window or the menu) would act again on what it showed when the child clicks
// twice or three times quickly: the second click comes as a double-click, the
// third as a click of its own. So, for the double-click time after such a
// click, a press on its spot is dropped, with its double-click and release,
// whichever window lies there now; later clicks act. Every other control takes
// every click.
class QWidget;

namespace platform {

// A click on this control may show another control or window on its spot.
void guardSpotAfterClick(QWidget* control);

}  // namespace platform

#pragma once
// A double-click on a control is two clicks to Qt; on a button whose click
// hides it (or puts another button in its place) the second click would act
// again. Controls given here take the second click of a double-click as nothing.
class QWidget;

namespace platform {

void ignoreDoubleClicks(QWidget* control);

}  // namespace platform

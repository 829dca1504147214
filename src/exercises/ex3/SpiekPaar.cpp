/*
 * Keeps two 630-twip icons on one spot: the lit hint icon, hidden and disabled from the start, and
 * the off icon. SpiekenAan swaps in the lit icon and SpiekenUit swaps it back out. A click on the
 * lit icon switches it off and then emits Click, so one switch-on gives one hint. actief tells
 * whether the lit icon shows.
 */
#include "exercises/ex3/SpiekPaar.h"

#include "platform/ImageBox.h"
#include "platform/Twips.h"

namespace {
ImageBox* icoon(QWidget* host, const QString& name, const QString& picture, int left, int top) {
  auto* img = new ImageBox(host, name);
  img->setStretch(true);
  tw::place(img, left, top, 630, 630);
  img->setPicture(Picture::load(picture));
  img->setToolTip("SPIEKEN : een beetje hulp");
  img->raise();  // over the toolbar band
  return img;
}
}  // namespace

SpiekPaar::SpiekPaar(QWidget* host, int left, int top)
    : QObject(host),
      imgSpieken_(icoon(host, "imgSpieken", ":/spieken.gif", left, top)),
      imgSpieken2_(icoon(host, "imgSpieken2", ":/spieken_uit.gif", left, top)) {
  imgSpieken_->hide();
  imgSpieken_->setEnabled(false);
  // The icon switches off before Click goes out, so a handler already sees actief() false.
  connect(imgSpieken_, &ImageBox::clicked, this, [this] {
    SpiekenUit();
    Q_EMIT Click();
  });
}

void SpiekPaar::SpiekenAan() {
  imgSpieken2_->hide();
  imgSpieken2_->setEnabled(false);
  imgSpieken_->show();
  imgSpieken_->setEnabled(true);
}

void SpiekPaar::SpiekenUit() {
  imgSpieken_->hide();
  imgSpieken_->setEnabled(false);
  imgSpieken2_->show();
  imgSpieken2_->setEnabled(true);
}

bool SpiekPaar::actief() const { return !imgSpieken_->isHidden(); }

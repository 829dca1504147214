/*
 * Builds and switches the two peek icons: the active one (spieken.gif) and the spent one
 * (spieken_uit.gif) lie on one rectangle, and SpiekenAan and SpiekenUit swap which one is shown
 * and enabled. Both constructors end in bouw(), which starts the pair spent. klik() spends the
 * pair before it emits Click(), so the window's help comes after the icon is spent.
 */
#include "exercises/widgets/SpiekPaar.h"

#include "platform/ImageBox.h"
#include "platform/Twips.h"

namespace {
void maakIcoon(ImageBox* img, const QString& picture, const QRect& plaats) {
  img->setStretch(true);
  img->setGeometry(plaats);
  img->setPicture(Picture::load(picture));
  img->setToolTip("SPIEKEN : een beetje hulp");
  img->raise();  // over the toolbar band
}
}  // namespace

SpiekPaar::SpiekPaar(QWidget* host, int left, int top)
    : QObject(host), imgSpieken_(new ImageBox(host, "imgSpieken")) {
  imgSpieken_->setGeometry(tw::rect(left, top, 630, 630));
  connect(imgSpieken_, &ImageBox::clicked, this, &SpiekPaar::klik);
  bouw();
}

SpiekPaar::SpiekPaar(ImageBox* imgSpieken) : QObject(imgSpieken), imgSpieken_(imgSpieken) {
  bouw();
}

void SpiekPaar::bouw() {
  // The spent icon copies the active icon's geometry, so both sit on exactly the same spot and
  // only visibility tells them apart.
  maakIcoon(imgSpieken_, ":/spieken.gif", imgSpieken_->geometry());
  imgSpieken2_ = new ImageBox(imgSpieken_->parentWidget(), "imgSpieken2");
  maakIcoon(imgSpieken2_, ":/spieken_uit.gif", imgSpieken_->geometry());
  // Spent at first: the active icon waits hidden and disabled.
  imgSpieken_->hide();
  imgSpieken_->setEnabled(false);
  imgSpieken2_->show();
  imgSpieken2_->setEnabled(true);
}

void SpiekPaar::klik() {
  SpiekenUit();
  Q_EMIT Click();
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

// The state is read from the active icon's visibility alone, so it follows whichever switch ran
// last.
bool SpiekPaar::actief() const { return !imgSpieken_->isHidden(); }

#include "exercises/widgets/Ogen.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "platform/ImageBox.h"
#include "platform/Screen.h"
#include "platform/Twips.h"
#include "platform/VbTimer.h"

namespace {
constexpr int kRustTijd = 3000;    // ms with the eyes open
constexpr int kKnipperTijd = 100;  // ms per lid picture while blinking
}  // namespace

Ogen::Ogen(QWidget* host, Stapeling stapeling) : QWidget(host) {
  setObjectName("Picture1");
  tw::place(this, 0, 0, 1455, 735);
  // Polled ten times a second: read the pointer without a round trip where we can.
  platform::watchPointer();
  // Disabled only as "takes no mouse": nothing here is ever drawn greyed, since
  // every part paints its picture itself.
  setEnabled(false);
  setAutoFillBackground(false);
  oogbollen_ = Picture::load(":/oogbollen.gif");

  const QString lidPictures[4] = {":/oogleden0.gif", ":/oogleden1.gif", ":/oogleden2.gif",
                                  ":/oogleden3.gif"};
  for (int i = 0; i < 4; ++i) {
    auto* img = new ImageBox(this, "Image1");
    img->setStretch(true);
    tw::place(img, 0, 0, 1455, 735);
    img->setPicture(Picture::load(lidPictures[i]));
    img->hide();
    image1_[size_t(i)] = img;
  }

  imgOgen_ = new ImageBox(this, "imgOgen");
  imgOgen_->setStretch(true);
  tw::place(imgOgen_, 0, 0, 1455, 735);
  imgOgen_->setPicture(image1_[0]->picture());

  const Picture pupilBeeld = Picture::load(":/pupil.gif");
  const int designLeft[2] = {120, 840};
  for (int i = 0; i < 2; ++i) {
    auto* p = new ImageBox(this, "Pupil");
    p->setStretch(true);
    tw::place(p, designLeft[i], 240, 375, 375);
    p->setPicture(pupilBeeld);
    pupil_[size_t(i)] = p;
    pupilLeft_[size_t(i)] = designLeft[i];
  }
  pupilTop_ = 240;

  // Front to back: the later child lies on top.
  if (stapeling == Stapeling::PupillenVoor) {
    pupil_[0]->raise();
    pupil_[1]->raise();
  } else {
    imgOgen_->raise();
  }

  tmrOgen1_ = new VbTimer(this, 100, true);
  tmrOgen1_->setObjectName("tmrOgen1");
  tmrOgen2_ = new VbTimer(this, kRustTijd, true);
  tmrOgen2_->setObjectName("tmrOgen2");
  connect(tmrOgen1_, &VbTimer::Timer, this, &Ogen::pupilStap);
  connect(tmrOgen2_, &VbTimer::Timer, this, &Ogen::knipperStap);
}

void Ogen::initialiseer() {
  const float ogenLeft = float(tw::left(imgOgen_));
  const float ogenTop = float(tw::top(imgOgen_));
  const float ogenWidth = float(tw::width(imgOgen_));
  pupilLinks_[0] = ogenLeft - float(tw::width(pupil_[0])) / 2 + 250 + 30;
  pupilLinks_[1] = ogenLeft + ogenWidth / 2 - float(tw::width(pupil_[1])) / 2 + 250 - 30;
  pupilBoven_ = ogenTop - float(tw::height(pupil_[0])) / 2 + 250;
  pupilBereik_ = ogenWidth / 2 - 500;
  const QSize scherm = platform::screenSize();
  // A screen without size would divide by zero; treat it as one pixel.
  schermBreedte_ = float(std::max(1, scherm.width()));
  schermHoogte_ = float(std::max(1, scherm.height()));
  ogenStap_ = 1;
}

void Ogen::pupilStap() {
  const QPoint pos = platform::cursorPos();
  const double top = double(pupilBereik_) * pos.y() / schermHoogte_ + pupilBoven_;
  for (int i = 0; i < 2; ++i)
    zetPupil(i, double(pupilBereik_) * pos.x() / schermBreedte_ + pupilLinks_[size_t(i)], top);
}

void Ogen::zetPupil(int i, double left, double top) {
  pupilLeft_[size_t(i)] = left;
  pupilTop_ = top;
  // Pointers far off the screen give far-off places; keep them within int range.
  const auto toPx = [](double twips) {
    return int(std::lround(std::clamp(twips / tw::kTwipsPerPixel, -1.0e6, 1.0e6)));
  };
  pupil_[size_t(i)]->move(toPx(left), toPx(top));
}

void Ogen::knipperStap() {
  if (ogenBeeld_ + ogenStap_ > 3 || ogenBeeld_ + ogenStap_ < 0) ogenStap_ = qint16(-ogenStap_);
  ogenBeeld_ = qint16(ogenBeeld_ + ogenStap_);
  imgOgen_->setPicture(image1_[size_t(ogenBeeld_)]->picture());
  tmrOgen2_->setInterval(ogenBeeld_ == 0 ? kRustTijd : kKnipperTijd);
}

void Ogen::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), QColor(255, 0, 0));
  if (!oogbollen_.isNull()) oogbollen_.draw(p, QRect(QPoint(0, 0), oogbollen_.size()));
}

#pragma once
// The eyes: a picture box `Picture1` with the eyeballs, two pupils that follow
// the pointer over the whole screen (polled every 100 ms) and lids that blink.
// Any exercise window can place it; it takes no mouse and nothing reads it.
#include <QWidget>
#include <array>

#include "platform/Picture.h"

class ImageBox;
class VbTimer;

class Ogen : public QWidget {
  Q_OBJECT
 public:
  // Which lies in front inside the picture box: the pupils stay visible on the
  // closed lids, or the lids cover them as they close.
  enum class Stapeling { PupillenVoor, OogledenVoor };

  // Place and size are the host's (tw::place); the design size is 1455 x 735.
  explicit Ogen(QWidget* host, Stapeling stapeling = Stapeling::PupillenVoor);

  // The eyes' share of the host's load routine: rest positions and travel from
  // the controls as they stand, the screen size, the blink direction to +1.
  // The lid picture shown and the blink timer are left alone.
  void initialiseer();

  // The two timer steps (also driven by tests through the timers' tick()).
  void pupilStap();
  void knipperStap();

  ImageBox* imgOgen() const { return imgOgen_; }
  ImageBox* pupil(int i) const { return pupil_[size_t(i)]; }
  VbTimer* tmrOgen1() const { return tmrOgen1_; }
  VbTimer* tmrOgen2() const { return tmrOgen2_; }

  // The exact pupil places in twips (the controls hold them rounded to pixels).
  double pupilLeft(int i) const { return pupilLeft_[size_t(i)]; }
  double pupilTop() const { return pupilTop_; }

  float pupilLinks(int i) const { return pupilLinks_[size_t(i)]; }
  float pupilBoven() const { return pupilBoven_; }
  float pupilBereik() const { return pupilBereik_; }
  float schermBreedte() const { return schermBreedte_; }
  float schermHoogte() const { return schermHoogte_; }
  int ogenBeeld() const { return ogenBeeld_; }
  int ogenStap() const { return ogenStap_; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  void zetPupil(int i, double left, double top);

  Picture oogbollen_;
  ImageBox* imgOgen_ = nullptr;
  std::array<ImageBox*, 2> pupil_{};
  std::array<ImageBox*, 4> image1_{};  // the four lid pictures, hidden
  VbTimer* tmrOgen1_ = nullptr;
  VbTimer* tmrOgen2_ = nullptr;

  std::array<float, 2> pupilLinks_{};
  float pupilBoven_ = 0;
  float pupilBereik_ = 0;
  float schermBreedte_ = 1;
  float schermHoogte_ = 1;
  qint16 ogenBeeld_ = 0;
  qint16 ogenStap_ = 1;
  std::array<double, 2> pupilLeft_{};
  double pupilTop_ = 0;
};

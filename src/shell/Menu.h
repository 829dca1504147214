#pragma once
// frmMenu: the one menu window of the run, with its launchers, hints, blinking
// balloon, title marquee, name field and music panel.
#include <QString>
#include <memory>

#include "platform/Picture.h"

#include "shell/Venster.h"

class ImageBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class VbTimer;

namespace platform {
class MediaPlayer;
}

namespace shell {

class Programma;

class Menu : public Venster {
  Q_OBJECT
 public:
  explicit Menu(Programma& programma);
  ~Menu() override;
  // Form.Load: picture, marquee state, start tune and the first balloon step.
  void laden();

  void MuziekAanUit();
  void MuziekKiezen();
  platform::MediaPlayer& MediaPlayer1() { return *speler_; }
  QString naam() const;

  static QString standaardHint();
  static QString hint(int oefening);  // 1 ... 8

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void hideEvent(QHideEvent* e) override;

 private:
  void toonHint(int oefening);
  void ballonStap();
  void titelStap();
  void InfoTonen();
  void oefeningOpenen(int oefening);
  void muziekPaneelOpenen();
  void muziekKeuzeOk();

  Programma& programma_;
  std::unique_ptr<platform::MediaPlayer> speler_;
  QLabel* lblInfo_ = nullptr;
  ImageBox* imgMenu_ = nullptr;
  QLabel* oefeningen_[8] = {};
  ImageBox* imgInfo1_ = nullptr;
  ImageBox* imgInfo2_ = nullptr;
  Picture geel_, rood_;
  bool ballonRood_ = false;
  ImageBox* imgMuziek2_ = nullptr;
  QLineEdit* txtNaam_ = nullptr;
  QLineEdit* txtMuziek_ = nullptr;
  QGroupBox* fraMuziek_ = nullptr;
  VbTimer* tmrInfo_ = nullptr;
  VbTimer* tmrTitel_ = nullptr;
  bool titelVooruit_ = true;
  qint16 titelStap_ = 0;
  QLabel* ingedrukt_ = nullptr;
};

}  // namespace shell

#pragma once
// The peek icon pair of the toolbar: the active icon `imgSpieken`, which offers
// one bit of help, and the spent icon `imgSpieken2` on the same spot. The state
// lives in the two controls alone. The window supplies the help: it connects to
// Click(), which comes after the icon has been spent.
#include <QObject>

class ImageBox;
class QWidget;

class SpiekPaar : public QObject {
  Q_OBJECT
 public:
  // Both icons on `host` at the given toolbar place (twips); spent at first.
  SpiekPaar(QWidget* host, int left, int top);
  // Takes a window's own active icon and puts the spent one on its spot; the
  // window then routes the active icon's click to klik().
  explicit SpiekPaar(ImageBox* imgSpieken);

  // The active icon's click: spends it, then asks the window for the help.
  void klik();

  void SpiekenAan();
  void SpiekenUit();
  // True while the active icon shows.
  bool actief() const;

  ImageBox* imgSpieken() const { return imgSpieken_; }
  ImageBox* imgSpieken2() const { return imgSpieken2_; }

 Q_SIGNALS:
  // A click on the active icon, after SpiekenUit; the window gives the help.
  void Click();

 private:
  void bouw();
  ImageBox* imgSpieken_;
  ImageBox* imgSpieken2_ = nullptr;
};

#pragma once
// The moving banknote beside the letter grid: the shell cuts the GIF into the
// elements of an image array; this class shows them in turn, each element for
// the delay in its tag.
#include <QObject>
#include <QString>

class ImageArray;
class ShellServices;
class VbTimer;

namespace ex2 {

// Full path of a banknote file in Beeld2 under the program folder.
QString banknotePath(const QString& file);

class Banknote : public QObject {
  Q_OBJECT
 public:
  // `frames` and `timer` belong to the window, which outlives this object.
  Banknote(ShellServices& shell, ImageArray& frames, VbTimer& timer, QObject* parent);

  // Loads the banknote at `path` and starts it from its first frame. On a failed
  // load (the shell has told the child) the timer stays off. Returns false when
  // this object went away during the load.
  bool laden(const QString& path);
  // One step of the animation (the timer's handler).
  void tick();

  int animatieBeeld() const { return animatieBeeld_; }

 private:
  void setIntervalFromTag(int element);

  ShellServices& shell_;
  ImageArray& frames_;
  VbTimer& timer_;
  int animatieBeeld_ = 0;
  int laatsteBeeld_ = 0;  // as the shell reported it after our last good load
};

}  // namespace ex2

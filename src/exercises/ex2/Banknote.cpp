#include "exercises/ex2/Banknote.h"

#include <QPointer>
#include <algorithm>

#include "platform/ImageBox.h"
#include "platform/Paths.h"
#include "platform/VbTimer.h"
#include "shell/ShellServices.h"

namespace ex2 {

QString banknotePath(const QString& file) {
  return paths::underProgram(QStringLiteral("Beeld2/") + file);
}

Banknote::Banknote(ShellServices& shell, ImageArray& frames, VbTimer& timer, QObject* parent)
    : QObject(parent), shell_(shell), frames_(frames), timer_(timer) {
  connect(&timer_, &VbTimer::Timer, this, &Banknote::tick);
}

bool Banknote::laden(const QString& path) {
  animatieBeeld_ = 0;
  for (int i = 1; i < frames_.count(); ++i) frames_[i]->hide();
  // No tick may see a half-built array while the shell cuts the file.
  timer_.setEnabled(false);

  QPointer<Banknote> self(this);
  const bool loaded = shell_.AnimGifLaden(path, frames_);
  if (!self) return false;

  if (loaded) {
    // The shell's value is shared by every window: read it only after our own
    // successful load, and never trust it past our own array.
    laatsteBeeld_ = std::clamp(shell_.laatsteBeeld(), 0, frames_.count() - 1);
    animatieBeeld_ = 0;
    setIntervalFromTag(0);
    timer_.setEnabled(true);
  }
  animatieBeeld_ = 0;
  for (int i = 1; i < frames_.count(); ++i) frames_[i]->show();
  return true;
}

void Banknote::tick() {
  const int last = std::min(laatsteBeeld_, frames_.count() - 1);
  if (animatieBeeld_ < last) {
    frames_[animatieBeeld_]->hide();
    ++animatieBeeld_;
  } else {
    animatieBeeld_ = 0;
    for (int i = 1; i < frames_.count(); ++i) frames_[i]->hide();
  }
  frames_[animatieBeeld_]->show();
  setIntervalFromTag(animatieBeeld_);
}

void Banknote::setIntervalFromTag(int element) {
  // A delay of 0 (or no delay at all) gives interval 0: the frame stays, no ticks.
  bool ok = false;
  const int ms = frames_[element]->tag().trimmed().toInt(&ok);
  timer_.setInterval(ok && ms > 0 ? ms : 0);
}

}  // namespace ex2

#pragma once
// Fakes of the platform services, installed for the lifetime of the object.
#include <QByteArray>
#include <QList>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/MediaPlayer.h"
#include "platform/MessageBox.h"
#include "shell/ShellServices.h"

struct ShownBox {
  QString title;
  QString text;
  platform::MsgIcon icon;
  platform::MsgButtons buttons;
};

// Answers every box without showing it; answers are taken in order, then Ok/Yes.
class FakeMessageBoxes {
 public:
  FakeMessageBoxes();
  ~FakeMessageBoxes();
  std::vector<ShownBox> shown;
  std::deque<platform::MsgAnswer> answers;
  // Called while the box is "open", e.g. to check what the window does meanwhile.
  std::function<void(const ShownBox&)> onShow;
  int count() const { return int(shown.size()); }
  const ShownBox& last() const { return shown.back(); }
};

// Records every sound instead of playing it.
class FakeSound {
 public:
  FakeSound();
  ~FakeSound();
  QList<QByteArray> played;
};

class FakeMediaPlayer : public platform::MediaPlayer {
 public:
  explicit FakeMediaPlayer(Kind kind) : kind(kind) {}
  void setFileName(const QString& path) override {
    file = path;
    calls << "FileName=" + path;
  }
  QString fileName() const override { return file; }
  void play() override {
    calls << "Play";
    state = kPlaying;
  }
  void stop() override {
    calls << "Stop";
    state = kStopped;
  }
  int playState() const override { return state; }
  void setRepeat(bool r) override { repeat = r; }

  Kind kind;
  QString file;
  int state = kStopped;
  bool repeat = false;
  QStringList calls;
};

// Every player the program creates is a FakeMediaPlayer kept in `players`.
class FakeMediaPlayers {
 public:
  FakeMediaPlayers();
  ~FakeMediaPlayers();
  std::vector<FakeMediaPlayer*> players;  // owned by the program
  FakeMediaPlayer* last(platform::MediaPlayer::Kind kind) const;
};

// Random draws from a list (then 0.0).
class FakeRandom {
 public:
  explicit FakeRandom(std::deque<double> values = {});
  ~FakeRandom();
  std::deque<double> values;
};

class FakeHelp {
 public:
  FakeHelp();
  ~FakeHelp();
  QStringList opened;
};

class FakeScreen {
 public:
  FakeScreen(QSize size, QPoint cursor);
  ~FakeScreen();
  QSize size;
  QPoint cursor;
};

// The shell as an exercise window sees it.
class FakeShell : public ShellServices {
 public:
  void MuziekAanUit() override { ++musicToggles; }
  QByteArray GeluidLaden(const QString& naam) override {
    loadedSounds << naam;
    return QByteArray("WAV:") + naam.toUtf8();
  }
  bool AnimGifLaden(const QString& bestand, ImageArray& beelden) override;
  int laatsteBeeld() const override { return lastFrame; }
  void scoreSchrijven(const QString& slot, const QString& tekst) override {
    slotTexts[slot] = tekst;
    ++scoreWrites;
  }
  void toonVenster(const QString& naam) override {
    shownWindows << naam;
    if (whileShowing) whileShowing(naam);
  }

  int musicToggles = 0;
  QStringList loadedSounds;
  QStringList gifLoads;
  bool gifResult = true;
  int lastFrame = 0;
  std::map<QString, QString> slotTexts;
  int scoreWrites = 0;
  QStringList shownWindows;
  // Runs while the next window is being shown, e.g. to click the old one again.
  std::function<void(const QString&)> whileShowing;
};

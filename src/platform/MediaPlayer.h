#pragma once
// The media player the windows drive: a file name, Play, Stop and a play state
// (2 playing, 0 stopped). Music plays MIDI on the mixer's music stream; a word
// player plays an MP3 on the words channel, so words and music sound together.
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

namespace platform {

class MediaPlayer : public QObject {
  Q_OBJECT
 public:
  enum class Kind { Music, Words };
  static constexpr int kStopped = 0;
  static constexpr int kPaused = 1;
  static constexpr int kPlaying = 2;
  // Music only: the tune is still being read (the synthesiser loads its sounds).
  static constexpr int kWaiting = 3;

  using QObject::QObject;
  ~MediaPlayer() override = default;

  virtual void setFileName(const QString& path) = 0;
  virtual QString fileName() const = 0;
  virtual void play() = 0;
  virtual void stop() = 0;
  virtual int playState() const = 0;
  // Music only: start again at the end of the tune.
  virtual void setRepeat(bool repeat) = 0;
};

// Creates the player for a role; tests install a factory that returns fakes.
std::unique_ptr<MediaPlayer> createMediaPlayer(MediaPlayer::Kind kind);
using MediaPlayerFactory = std::function<std::unique_ptr<MediaPlayer>(MediaPlayer::Kind)>;
void setMediaPlayerFactory(MediaPlayerFactory factory);

}  // namespace platform

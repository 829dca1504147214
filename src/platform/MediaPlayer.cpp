#include "platform/MediaPlayer.h"

#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <QThreadPool>
#include "platform/Audio.h"
#include "platform/DataFile.h"
#include "platform/Midi.h"
#include "platform/Synth.h"

namespace platform {
namespace {

MediaPlayerFactory& factory() {
  static MediaPlayerFactory f;
  return f;
}

// The mixer has one music stream; the player that started it owns it.
class MusicPlayer;
MusicPlayer* g_musicOwner = nullptr;

class MusicPlayer final : public MediaPlayer {
 public:
  ~MusicPlayer() override { stop(); }
  void setFileName(const QString& path) override { file_ = path; }
  QString fileName() const override { return file_; }
  void setRepeat(bool repeat) override { repeat_ = repeat; }

  // Reading and checking the tune and building its synthesiser take a moment:
  // that happens on a pool thread, and the tune starts when it is ready.
  // Meanwhile the state is kWaiting. A tune that fails the check leaves the
  // player stopped and silent.
  void play() override {
    stop();
    if (file_.isEmpty() || !QFile::exists(file_) || !audio::ensureOpen()) return;
    g_musicOwner = this;
    waiting_ = true;
    const quint64 ticket = ticket_;
    const QString path = file_;
    const int rate = audio::outputRate();
    const bool repeat = repeat_;
    QPointer<MusicPlayer> self(this);
    QThreadPool::globalInstance()->start([self, ticket, path, rate, repeat] {
      // Never waits in open (a pipe) nor reads for ever (a device): the
      // program's end waits for this thread.
      synth::Tune* tune = nullptr;
      if (const auto bytes = datafile::read(path, qint64(midi::kMaxBytes)))
        tune = synth::prepare(*bytes, rate, repeat);
      QMetaObject::invokeMethod(
          QCoreApplication::instance(),
          [self, ticket, tune] {
            if (!self || self->ticket_ != ticket) {
              synth::destroy(tune);  // never reached the audio thread
              return;
            }
            self->started(tune);
          },
          Qt::QueuedConnection);
    });
  }

  void stop() override {
    ++ticket_;  // a tune still loading will not start
    waiting_ = false;
    if (g_musicOwner == this) {
      audio::setMusic(nullptr);
      g_musicOwner = nullptr;
    }
  }

  int playState() const override {
    if (g_musicOwner != this) return kStopped;
    if (waiting_) return kWaiting;
    return audio::musicPlaying() ? kPlaying : kStopped;
  }

 private:
  void started(synth::Tune* tune) {
    waiting_ = false;
    if (!tune || g_musicOwner != this || !audio::ensureOpen()) {
      synth::destroy(tune);
      if (g_musicOwner == this) g_musicOwner = nullptr;
      return;
    }
    audio::setMusic(tune);
  }

  QString file_;
  bool repeat_ = false;
  bool waiting_ = false;
  quint64 ticket_ = 0;
};

class WordPlayer;
WordPlayer* g_wordOwner = nullptr;

class WordPlayer final : public MediaPlayer {
 public:
  ~WordPlayer() override { stop(); }
  void setFileName(const QString& path) override { file_ = path; }
  QString fileName() const override { return file_; }
  void setRepeat(bool) override {}

  void play() override {
    stop();
    if (file_.isEmpty() || !audio::ensureOpen()) return;
    const auto bytes = datafile::read(file_, datafile::kMaxSound);
    if (!bytes) return;
    chunk_ = audio::loadChunk(*bytes);
    if (!chunk_) return;
    if (!audio::playChunk(audio::kWordChannel, chunk_)) {
      audio::freeChunk(chunk_);
      chunk_ = nullptr;
      return;
    }
    g_wordOwner = this;
  }

  void stop() override {
    if (g_wordOwner == this) {
      audio::haltChannel(audio::kWordChannel);
      g_wordOwner = nullptr;
    }
    if (chunk_) {
      audio::freeChunk(chunk_);
      chunk_ = nullptr;
    }
  }

  int playState() const override {
    if (g_wordOwner != this) return kStopped;
    return audio::channelBusy(audio::kWordChannel) ? kPlaying : kStopped;
  }

 private:
  QString file_;
  Mix_Chunk* chunk_ = nullptr;
};

}  // namespace

std::unique_ptr<MediaPlayer> createMediaPlayer(MediaPlayer::Kind kind) {
  std::unique_ptr<MediaPlayer> p;
  if (factory()) p = factory()(kind);
  if (!p) {
    if (kind == MediaPlayer::Kind::Music)
      p = std::make_unique<MusicPlayer>();
    else
      p = std::make_unique<WordPlayer>();
  }
  return p;
}

void setMediaPlayerFactory(MediaPlayerFactory f) { factory() = std::move(f); }

}  // namespace platform

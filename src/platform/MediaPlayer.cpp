#include "platform/MediaPlayer.h"

#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <QThreadPool>
#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/Audio.h"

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

  // Reading a MIDI file makes FluidSynth load its soundfont, which takes a
  // noticeable moment: that happens on a pool thread, and the tune starts when
  // it is ready. Meanwhile the state is kWaiting.
  void play() override {
    stop();
    if (file_.isEmpty() || !QFile::exists(file_) || !audio::ensureOpen()) return;
    g_musicOwner = this;
    waiting_ = true;
    const quint64 ticket = ticket_;
    const QByteArray path = QFile::encodeName(file_);
    QPointer<MusicPlayer> self(this);
    QThreadPool::globalInstance()->start([self, ticket, path] {
      Mix_Music* loaded = Mix_LoadMUS(path.constData());
      QMetaObject::invokeMethod(
          QCoreApplication::instance(),
          [self, ticket, loaded] {
            if (!self || self->ticket_ != ticket) {
              if (loaded) Mix_FreeMusic(loaded);
              return;
            }
            self->started(loaded);
          },
          Qt::QueuedConnection);
    });
  }

  void stop() override {
    ++ticket_;  // a tune still loading will not start
    waiting_ = false;
    if (g_musicOwner == this) {
      if (audio::isOpen()) Mix_HaltMusic();
      g_musicOwner = nullptr;
    }
    if (music_) {
      Mix_FreeMusic(music_);
      music_ = nullptr;
    }
  }

  int playState() const override {
    if (g_musicOwner != this) return kStopped;
    if (waiting_) return kWaiting;
    if (!audio::isOpen()) return kStopped;
    if (Mix_PausedMusic()) return kPaused;
    return Mix_PlayingMusic() ? kPlaying : kStopped;
  }

 private:
  void started(Mix_Music* loaded) {
    waiting_ = false;
    if (!loaded || g_musicOwner != this || !audio::ensureOpen() ||
        Mix_PlayMusic(loaded, repeat_ ? -1 : 1) != 0) {
      if (loaded) Mix_FreeMusic(loaded);
      if (g_musicOwner == this) g_musicOwner = nullptr;
      return;
    }
    music_ = loaded;
  }

  QString file_;
  Mix_Music* music_ = nullptr;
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
    QFile f(file_);
    if (!f.open(QIODevice::ReadOnly)) return;
    const QByteArray bytes = f.readAll();
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.constData(), int(bytes.size()));
    if (!rw) return;
    chunk_ = Mix_LoadWAV_RW(rw, 1);
    if (!chunk_) return;
    if (Mix_PlayChannel(audio::kWordChannel, chunk_, 0) == -1) {
      Mix_FreeChunk(chunk_);
      chunk_ = nullptr;
      return;
    }
    g_wordOwner = this;
  }

  void stop() override {
    if (g_wordOwner == this) {
      if (audio::isOpen()) Mix_HaltChannel(audio::kWordChannel);
      g_wordOwner = nullptr;
    }
    if (chunk_) {
      Mix_FreeChunk(chunk_);
      chunk_ = nullptr;
    }
  }

  int playState() const override {
    if (g_wordOwner != this || !audio::isOpen()) return kStopped;
    return Mix_Playing(audio::kWordChannel) ? kPlaying : kStopped;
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

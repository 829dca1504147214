#include "Fakes.h"

#include "platform/Help.h"
#include "platform/Random.h"
#include "platform/Screen.h"
#include "platform/Sound.h"

using namespace platform;

FakeMessageBoxes::FakeMessageBoxes() {
  setMessageBoxHandler([this](QWidget*, const QString& title, const QString& text, MsgIcon icon,
                              MsgButtons buttons) {
    shown.push_back({title, text, icon, buttons});
    // onShow runs before the answer is chosen, while the caller still waits for the box.
    if (onShow) onShow(shown.back());
    if (!answers.empty()) {
      MsgAnswer a = answers.front();
      answers.pop_front();
      return a;
    }
    // Once the queued answers are used up, a Yes/No box answers Yes and any other box answers Ok.
    return buttons == MsgButtons::YesNo ? MsgAnswer::Yes : MsgAnswer::Ok;
  });
}
FakeMessageBoxes::~FakeMessageBoxes() { setMessageBoxHandler({}); }

FakeSound::FakeSound() {
  setSoundHandler([this](const QByteArray& wav) { played << wav; });
}
FakeSound::~FakeSound() { setSoundHandler({}); }

FakeMediaPlayers::FakeMediaPlayers() {
  setMediaPlayerFactory([this](MediaPlayer::Kind kind) {
    auto p = std::make_unique<FakeMediaPlayer>(kind);
    players.push_back(p.get());
    // A destroyed player removes itself, so players lists only the players that still exist.
    QObject::connect(p.get(), &QObject::destroyed, [this, raw = p.get()] {
      std::erase(players, raw);
    });
    return std::unique_ptr<MediaPlayer>(std::move(p));
  });
}
FakeMediaPlayers::~FakeMediaPlayers() { setMediaPlayerFactory({}); }

FakeMediaPlayer* FakeMediaPlayers::last(MediaPlayer::Kind kind) const {
  // Searches from the newest, so the most recently made player of that kind is returned.
  for (auto it = players.rbegin(); it != players.rend(); ++it)
    if ((*it)->kind == kind) return *it;
  return nullptr;
}

FakeRandom::FakeRandom(std::deque<double> v) : values(std::move(v)) {
  rnd::setSource([this] {
    // Once the values are used up, every draw gives 0.0.
    if (values.empty()) return 0.0;
    double r = values.front();
    values.pop_front();
    return r;
  });
}
FakeRandom::~FakeRandom() { rnd::setSource({}); }

FakeHelp::FakeHelp() {
  setHelpHandler([this](const QString& p) { opened << p; });
}
FakeHelp::~FakeHelp() { setHelpHandler({}); }

FakeScreen::FakeScreen(QSize s, QPoint c) : size(s), cursor(c) {
  setScreenSizeSource([this] { return size; });
  setCursorPosSource([this] { return cursor; });
}
FakeScreen::~FakeScreen() {
  setScreenSizeSource({});
  setCursorPosSource({});
}

// Records the path and returns gifResult without touching the frames.
bool FakeShell::AnimGifLaden(const QString& bestand, ImageArray&) {
  gifLoads << bestand;
  return gifResult;
}

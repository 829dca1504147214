// Tunes and sounds that are damaged: the tune check, the player's silence on a
// refused tune, and a sound whose header promises more than the file holds.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <QtEndian>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <numeric>

#include "platform/Audio.h"
#include "platform/DataFile.h"
#include "platform/MediaPlayer.h"
#include "platform/Midi.h"
#include "platform/Sound.h"
#include "platform/SoundFont.h"
#include "platform/Synth.h"
#include "platform/synth/Reverb.h"
#include "Fft.h"
#include "shell/Muziek.h"

using platform::MediaPlayer;

namespace {

constexpr double kPi = 3.14159265358979323846;

QString fixture(const QString& name) { return QStringLiteral(KB_FIXTURES "/") + name; }

QByteArray readAll(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

midi::Check check(const QByteArray& b) {
  return midi::check(reinterpret_cast<const std::uint8_t*>(b.constData()), std::size_t(b.size()));
}

QByteArray be32(quint32 v) {
  QByteArray b(4, 0);
  qToBigEndian(v, b.data());
  return b;
}
QByteArray chunk(const QByteArray& id, const QByteArray& body) { return id + be32(quint32(body.size())) + body; }
QByteArray head(int tracks) { return chunk("MThd", QByteArray::fromHex("0001") + QByteArray(1, 0) + char(tracks) + QByteArray::fromHex("0060")); }
QByteArray track(const char* hex) { return chunk("MTrk", QByteArray::fromHex(hex)); }

// The first `frames` stereo frames of a tune played once on the one-sine test
// font, in buffers as the mixer asks for them; empty when it does not prepare.
std::vector<std::int16_t> onSine(const QByteArray& tune, int frames) {
  synth::Tune* t = synth::prepare(tune, 44100, false, fixture("sound/sinus.sf2"));
  if (!t) return {};
  std::vector<std::int16_t> buf(std::size_t(frames) * 2);
  for (int done = 0; done < frames; done += 2048)
    synth::render(t, buf.data() + 2 * done, std::min(2048, frames - done), 2);
  synth::destroy(t);
  return buf;
}
// The loudest sample of frames [from, to) on one side (0 left, 1 right).
int peak(const std::vector<std::int16_t>& buf, int from, int to, int side = 0) {
  int top = 0;
  for (int i = from; i < to && std::size_t(2 * i + 1) < buf.size(); ++i)
    top = std::max(top, std::abs(int(buf[std::size_t(2 * i + side)])));
  return top;
}

// The biggest change from one frame to the next on one side, in [from, to).
int largestStep(const std::vector<std::int16_t>& buf, int from, int to, int side) {
  int top = 0;
  for (int i = std::max(from, 1); i < to && std::size_t(2 * i + 1) < buf.size(); ++i)
    top = std::max(top, std::abs(buf[std::size_t(2 * i + side)] - buf[std::size_t(2 * i - 2 + side)]));
  return top;
}
// The steepest step between frames of a sine of this peak and pitch.
double steepestSlope(double peak, double hz) { return 2 * peak * std::sin(kPi * hz / 44100); }
// The amplitude of one frequency in frames [from, to) of one side.
double amplitudeAt(const std::vector<std::int16_t>& buf, int from, int to, double hz, int side = 0) {
  double re = 0, im = 0, weight = 0;
  for (int i = from; i < to; ++i) {
    const double w = 0.5 - 0.5 * std::cos(2 * kPi * (i - from) / (to - from));  // a Hann window
    re += w * buf[std::size_t(2 * i + side)] * std::cos(2 * kPi * hz * i / 44100);
    im += w * buf[std::size_t(2 * i + side)] * std::sin(2 * kPi * hz * i / 44100);
    weight += w;
  }
  return 2 * std::hypot(re, im) / weight;
}

const char* const kDamaged[] = {"rommel.mid",         "afgebroken.mid",   "rommelspoor.mid", "sporen_weg.mid",
                                "spoor_te_lang.mid",  "meta_te_lang.mid", "geen_status.mid", "eindeloze_tijd.mid",
                                "alleen_kop.mid",     "leeg.mid"};

// Everything written to stderr while it lives.
class StderrCapture {
 public:
  StderrCapture() {
    file_.open();
    fflush(stderr);
    saved_ = dup(2);
    dup2(file_.handle(), 2);
  }
  ~StderrCapture() { restore(); }
  QByteArray text() {
    restore();
    file_.seek(0);
    return file_.readAll();
  }

 private:
  void restore() {
    if (saved_ < 0) return;
    fflush(stderr);
    dup2(saved_, 2);
    ::close(saved_);
    saved_ = -1;
  }
  QTemporaryFile file_;
  int saved_ = -1;
};

}  // namespace

class TestAudio : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void initTestCase() { qputenv("SDL_AUDIODRIVER", "dummy"); }

  void goodTuneIsReadWhole() {
    const midi::Check c = check(readAll(fixture("midi/goed.mid")));
    QVERIFY2(c.ok, c.why);
    QCOMPARE(c.tracks, 3);
    // The flute of channel 1 and the kit of channel 10: the instruments notes sound on.
    QCOMPARE(c.presets, (std::vector<midi::Preset>{{0, 73}, {128, 0}}));
    QCOMPARE(int(c.noteChannels), (1 << 0) | (1 << 9));
  }

  void damagedTunesAreRefused_data() {
    QTest::addColumn<QByteArray>("bytes");
    for (const char* name : kDamaged) QTest::newRow(name) << readAll(fixture(QStringLiteral("midi/") + name));
    QTest::newRow("no end of track") << head(1) + track("00903c40");
    QTest::newRow("sysex past the track") << head(1) + track("00f07f00ff2f00");
    QTest::newRow("system common event") << head(1) + track("00f300ff2f00");
    QTest::newRow("status where data is due") << head(1) + track("00903c9000ff2f00");
    QTest::newRow("tempo of two bytes") << head(1) + track("00ff51020102ff2f00");
    QTest::newRow("chunk header cut") << head(2) + track("00ff2f00") + "MTr";
    QTest::newRow("smpte division") << chunk("MThd", QByteArray::fromHex("00000001e728")) + track("00ff2f00");
    QTest::newRow("format 0 with two tracks") << chunk("MThd", QByteArray::fromHex("000000020060")) + track("00ff2f00") +
                                                     track("00ff2f00");
  }
  void damagedTunesAreRefused() {
    QFETCH(QByteArray, bytes);
    const midi::Check c = check(bytes);
    QVERIFY(!c.ok);
    QVERIFY(c.presets.empty());
  }

  void soundTunesWithUncommonParts_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("presets");
    // Running status, a note-on of velocity 0 as a note-off, a bank select.
    QTest::newRow("running status") << head(1) + track("00b00001 00c005 00903c40 603c00 00ff2f00") << 1;
    QTest::newRow("sysex and a foreign chunk") << head(1) + chunk("XFIH", "abc") + track("00f003010203f7 00ff2f00") << 0;
    QTest::newRow("bytes after the end") << head(1) + track("00ff2f00 0000") << 0;
  }
  void soundTunesWithUncommonParts() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, presets);
    const midi::Check c = check(bytes);
    QVERIFY2(c.ok, c.why);
    QCOMPARE(int(c.presets.size()), presets);
    if (presets) QCOMPARE(c.presets.front(), (midi::Preset{1, 5}));
  }

  // The whole program hung on these: the synthesiser spun on the audio thread
  // and filled stderr. Now the player goes from loading to stopped, quietly,
  // and the interface thread reads its state at once every time.
  void damagedTuneLeavesThePlayerStoppedAndQuiet() {
    auto speler = platform::createMediaPlayer(MediaPlayer::Kind::Music);
    speler->setRepeat(true);
    speler->setFileName(fixture("midi/goed.mid"));
    speler->play();
    if (speler->playState() == MediaPlayer::kStopped) QSKIP("no audio device, not even SDL's dummy one");
    QTRY_COMPARE_WITH_TIMEOUT(speler->playState(), MediaPlayer::kPlaying, 10000);

    StderrCapture err;
    for (const char* name : kDamaged) {
      speler->setFileName(fixture(QStringLiteral("midi/") + name));
      speler->play();
      QTRY_COMPARE_WITH_TIMEOUT(speler->playState(), MediaPlayer::kStopped, 10000);
      QVERIFY2(!audio::musicPlaying(), name);
      // The switch then tries again, and the refusal is just as quiet.
      muziek::MuziekAanUit(*speler);
      QTRY_COMPARE_WITH_TIMEOUT(speler->playState(), MediaPlayer::kStopped, 10000);
    }
    // Sounds keep working beside a refused tune.
    const QByteArray blip = readAll(QStringLiteral(KB_SOURCE_DATA "/Geluid/goed.wav"));
    platform::sndPlaySound(blip);
    QTest::qWait(200);  // let the audio thread run over the refused tunes
    QCOMPARE(err.text(), QByteArray());

    speler->setFileName(fixture("midi/goed.mid"));
    speler->play();
    QTRY_COMPARE_WITH_TIMEOUT(speler->playState(), MediaPlayer::kPlaying, 10000);
    speler->stop();
    QCOMPARE(speler->playState(), MediaPlayer::kStopped);
  }

  // Notes on a soundfont of one 440 Hz sine (root key 69): pitch from the key,
  // the pitch wheel and its range; level from velocity, volume and expression.
  void synthPlaysInTuneAndAtItsLevel_data() {
    QTest::addColumn<QByteArray>("events");  // before the note, on channel 1
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("velocity");
    QTest::addColumn<double>("hz");
    QTest::addColumn<double>("level");  // peak against the plain note at full velocity
    QTest::newRow("root key") << QByteArray() << 69 << 127 << 440.0 << 1.0;
    QTest::newRow("an octave up") << QByteArray() << 81 << 127 << 880.0 << 1.0;
    QTest::newRow("a fifth down") << QByteArray() << 62 << 127 << 293.66 << 1.0;
    QTest::newRow("wheel up, two semitones") << QByteArray::fromHex("00e07f7f") << 69 << 127 << 493.88 << 1.0;
    QTest::newRow("wheel down, range 12") << QByteArray::fromHex("00b06500 00b06400 00b0060c 00e00000") << 69 << 127
                                          << 220.0 << 1.0;
    QTest::newRow("half velocity") << QByteArray() << 69 << 64 << 440.0 << 0.254;
    QTest::newRow("volume 0") << QByteArray::fromHex("00b00700") << 69 << 127 << 0.0 << 0.0;
    QTest::newRow("expression half") << QByteArray::fromHex("00b00b40") << 69 << 127 << 440.0 << 0.254;
  }
  void synthPlaysInTuneAndAtItsLevel() {
    QFETCH(QByteArray, events);
    QFETCH(int, key);
    QFETCH(int, velocity);
    QFETCH(double, hz);
    QFETCH(double, level);
    auto note = [](const QByteArray& before, int k, int v) {
      // A second of the note at 96 ticks a quarter, 120 beats a minute, then its release.
      return head(1) + chunk("MTrk", before + QByteArray::fromHex("0090") + char(k) + char(v) +
                                         QByteArray::fromHex("81408000") + char(k) + QByteArray::fromHex("00ff2f00"));
    };
    auto peakAndHz = [&](const QByteArray& tune, double& peak, double& freq) {
      const std::vector<std::int16_t> buf = onSine(tune, 44100);
      QVERIFY(!buf.empty());
      // The steady part, past the attack: peaks, and upward zero crossings a second.
      int crossings = 0, first = -1, last = -1, top = 0;
      for (int i = 4410; i < 44100; ++i) {
        top = std::max(top, std::abs(int(buf[std::size_t(2 * i)])));
        if (buf[std::size_t(2 * i - 2)] < 0 && buf[std::size_t(2 * i)] >= 0) {
          if (first < 0) first = i;
          last = i;
          ++crossings;
        }
      }
      peak = top;
      freq = crossings > 1 ? (crossings - 1) * 44100.0 / (last - first) : 0;
      // The left and right halves are the same for a centred note.
      QCOMPARE(buf[20000], buf[20001]);
    };
    double fullPeak = 0, fullHz = 0, peak = 0, freq = 0;
    peakAndHz(note({}, 69, 127), fullPeak, fullHz);
    QVERIFY(fullPeak > 3000 && fullPeak < 32767);
    peakAndHz(note(events, key, velocity), peak, freq);
    QVERIFY2(qAbs(freq - hz) < hz * 0.003 + 0.5, qPrintable(QString::number(freq)));
    QVERIFY2(qAbs(peak / fullPeak - level) < 0.03, qPrintable(QString::number(peak / fullPeak)));
  }

  // After its note-off a note fades in its release (100 ms) to silence; a tune
  // that does not repeat then ends, one that repeats plays its note again. Its
  // last event selects a program the font lacks: the next pass starts on the
  // first pass's program all the same.
  void synthReleasesEndsAndRepeats() {
    const QByteArray tune = head(1) + track("00904560 81408045 40 00c005 00ff2f00");  // a second, then off
    for (bool repeat : {false, true}) {
      synth::Tune* t = synth::prepare(tune, 44100, repeat, fixture("sound/sinus.sf2"));
      QVERIFY(t);
      std::vector<std::int16_t> buf(441 * 2);
      auto loudest = [&](int ms) {  // over the next `ms` milliseconds
        int top = 0;
        for (int i = 0; i < ms / 10; ++i) {
          synth::render(t, buf.data(), 441, 2);
          for (std::int16_t v : buf) top = std::max(top, std::abs(int(v)));
        }
        return top;
      };
      QVERIFY(loudest(1000) > 1000);
      QVERIFY(!synth::finished(t));
      loudest(150);  // its release
      if (repeat) {
        QVERIFY(loudest(500) > 1000);
        QVERIFY(!synth::finished(t));
      } else {
        QCOMPARE(loudest(500), 0);
        QVERIFY(synth::finished(t));
      }
      synth::destroy(t);
    }
  }

  // The sustain pedal holds a note past its note-off until the pedal goes up,
  // or the controllers are reset.
  void synthPedalHoldsNotes_data() {
    QTest::addColumn<QByteArray>("at");  // at 0.375 s
    QTest::addColumn<bool>("sounds");  // at 0.8 s
    QTest::newRow("pedal stays down") << QByteArray::fromHex("b04050") << true;
    QTest::newRow("pedal up") << QByteArray::fromHex("b04000") << false;
    QTest::newRow("controllers reset") << QByteArray::fromHex("b07900") << false;
  }
  void synthPedalHoldsNotes() {
    QFETCH(QByteArray, at);
    QFETCH(bool, sounds);
    // Pedal down, a note of 50 ms, then `at`, and the end at 0.875 s.
    const std::vector<std::int16_t> buf = onSine(
        head(1) + chunk("MTrk", QByteArray::fromHex("00b0407f 00904560 0a804540 3e") + at + QByteArray::fromHex("60ff2f00")),
        44100);
    QVERIFY(!buf.empty());
    QCOMPARE(peak(buf, 34000, 36000) > 1000, sounds);
  }

  // A note whose note-off comes at the tick it starts (drum tracks do that)
  // still sounds, briefly.
  void synthSoundsANoteEndedAtOnce() {
    synth::Tune* t = synth::prepare(head(1) + track("00904560 00804540 8140ff2f00"), 44100, false,
                                    fixture("sound/sinus.sf2"));
    QVERIFY(t);
    std::vector<std::int16_t> buf(4410 * 2);
    synth::render(t, buf.data(), 4410, 2);
    const int top = std::abs(int(*std::max_element(buf.begin(), buf.end(), [](int a, int b) { return std::abs(a) < std::abs(b); })));
    QVERIFY2(top > 1000, qPrintable(QString::number(top)));
    for (int i = 0; i < 2; ++i) synth::render(t, buf.data(), 4410, 2);  // its release is over by now
    QVERIFY(std::all_of(buf.begin(), buf.end(), [](std::int16_t v) { return v == 0; }));
    synth::destroy(t);
  }

  // A note struck at velocity 64 is no darker than one at 63: its colour is
  // the font's at every velocity. A chord through the font's low-pass keeps
  // the balance of its four notes from velocity 63 to 64.
  void velocityKeepsTheColour() {
    auto balance = [](int velocity) {
      // The four note-ons at once, and half a second later their note-offs (at velocity 0).
      QByteArray on = QByteArray::fromHex("00c001 0090"), off = QByteArray::fromHex("8140");
      for (int key : {57, 69, 81, 93}) {
        if (key != 57) on += char(0), off += char(0);
        on += char(key) + QByteArray(1, char(velocity));
        off += char(key) + QByteArray(1, 0);
      }
      const std::vector<std::int16_t> buf =
          onSine(head(1) + chunk("MTrk", on + off + QByteArray::fromHex("00ff2f00")), 22050);
      if (buf.empty()) return std::vector<double>(4, 0.0);
      std::vector<double> parts;
      for (double hz : {220.0, 440.0, 880.0, 1760.0}) parts.push_back(amplitudeAt(buf, 4410, 22050, hz));
      const double sum = parts[0] + parts[1] + parts[2] + parts[3];
      for (double& p : parts) p /= sum;
      return parts;
    };
    const std::vector<double> soft = balance(63), hard = balance(64);
    for (std::size_t i = 0; i < soft.size(); ++i)
      QVERIFY2(qAbs(hard[i] / soft[i] - 1) < 0.02,
               qPrintable(QStringLiteral("note %1: %2 against %3").arg(i).arg(hard[i]).arg(soft[i])));
    QVERIFY(soft[3] > 0.01);  // the low-pass leaves the top note audible
  }

  // A sample's loop turns from its end back to its start without a click: no
  // step from one frame to the next is steeper than the sine's own slope. The
  // sample (program 2) is upside down before and after its loop, so a turn
  // that reads a point outside the loop on either side steps; the first pass
  // into the loop does step, and is left out.
  void loopTurnsWithoutAClick_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("root key") << 69;
    QTest::newRow("an octave up") << 81;
    QTest::newRow("a fifth down") << 62;
  }
  void loopTurnsWithoutAClick() {
    QFETCH(int, key);
    // Two seconds: the loop turns about a hundred times at the root key.
    const std::vector<std::int16_t> buf = onSine(
        head(1) + chunk("MTrk", QByteArray::fromHex("00c002 0090") + char(key) + QByteArray::fromHex("7f 8300") +
                                    char(0x80) + char(key) + QByteArray::fromHex("40 00ff2f00")),
        88200);
    QVERIFY(!buf.empty());
    const double slope = steepestSlope(peak(buf, 4410, 88200), 440 * std::pow(2.0, (key - 69) / 12.0));
    QVERIFY(slope > 300);
    const int jump = largestStep(buf, 4410, 88200, 0);
    QVERIFY2(jump <= slope * 1.02, qPrintable(QStringLiteral("step %1 against a slope of %2").arg(jump).arg(slope)));
  }

  // A modulation envelope with no attack is at its peak from the note's first
  // frame: the note (program 3) sounds from its start exactly as the one set
  // still where that envelope takes it (program 4), an octave up through an
  // open low-pass, not its first block at the root through a shut one.
  void modulationEnvelopeFromTheFirstFrame() {
    auto play = [](int program) {
      return onSine(head(1) + chunk("MTrk", QByteArray::fromHex("00c0") + char(program) +
                                                QByteArray::fromHex("00904560 60804540 00ff2f00")),
                    4410);
    };
    const std::vector<std::int16_t> swept = play(3), still = play(4);
    QVERIFY(!swept.empty() && !still.empty());
    const int top = peak(still, 0, 132);  // the first 3 ms
    QVERIFY(top > 3000);
    int apart = 0;
    for (int i = 0; i < 132; ++i) apart = std::max(apart, std::abs(swept[std::size_t(2 * i)] - still[std::size_t(2 * i)]));
    QVERIFY2(apart <= top / 100, qPrintable(QStringLiteral("%1 apart, at a peak of %2").arg(apart).arg(top)));
  }

  // A resonant low-pass is lowered by half its resonance: far below its corner
  // (8372 Hz) a 440 Hz note is that much quieter than through the same filter
  // without resonance, never louder. Controller 71 sets it (0..127 to 0..96 dB).
  void resonanceLowersTheFilter_data() {
    QTest::addColumn<int>("controller");
    QTest::addColumn<double>("db");  // against no resonance
    QTest::newRow("none") << 0 << 0.0;
    QTest::newRow("as a pan flute's") << 2 << -960 * 2 / 127.0 / 20;
    QTest::newRow("high") << 40 << -960 * 40 / 127.0 / 20;
  }
  void resonanceLowersTheFilter() {
    QFETCH(int, controller);
    QFETCH(double, db);
    auto level = [](int value) {
      const std::vector<std::int16_t> buf = onSine(
          head(1) + chunk("MTrk", QByteArray::fromHex("00c005 00b047") + char(value) +
                                      QByteArray::fromHex("00904560 81408045 40 00ff2f00")),
          44100);
      return buf.empty() ? 0.0 : amplitudeAt(buf, 4410, 44100, 440);
    };
    const double plain = level(0);
    QVERIFY(plain > 3000);
    const double got = 20 * std::log10(level(controller) / plain);
    QVERIFY2(qAbs(got - db) < 0.1, qPrintable(QStringLiteral("%1 dB, not %2").arg(got).arg(db)));
  }

  // The room on its own, answering an impulse: it rings, and while its tail
  // can be heard it keeps sounding; once its input and lines are quiet it
  // rests, silent to the last sample and with nothing to do, and the next
  // input wakes it to answer as loud as before.
  void roomRestsWhenQuietAndWakesOnInput() {
    synth::Reverb room;
    room.setup(44100);
    QVERIFY(!room.sounding());
    // The loudest sample of the room's answer to an impulse in `seconds` of
    // blocks, the loudest of its last second, and whether it sounded after 1 s.
    auto answer = [&](double seconds, float& loudest, float& last, bool& soundingAt1s) {
      loudest = last = 0;
      const int blocks = int(seconds * 44100 / synth::kBlock);
      for (int b = 0; b < blocks; ++b) {
        std::array<float, synth::kBlock> in{};
        std::array<float, 2 * synth::kBlock> mix{};
        if (b == 0) in[0] = 20000;
        room.process(in.data(), mix.data(), synth::kBlock);
        for (const float x : mix) {
          loudest = std::max(loudest, std::fabs(x));
          if (b >= blocks - 44100 / synth::kBlock) last = std::max(last, std::fabs(x));
        }
        if (b == 44100 / synth::kBlock) soundingAt1s = room.sounding();
      }
    };
    float first = 0, firstLast = 0, again = 0, againLast = 0;
    bool sounding = false, soundingAgain = false;
    answer(5, first, firstLast, sounding);
    QVERIFY2(first > 100, qPrintable(QString::number(first)));
    QVERIFY(sounding);
    QVERIFY2(!room.sounding() && firstLast == 0, qPrintable(QStringLiteral("still %1 in its last second").arg(firstLast)));
    answer(5, again, againLast, soundingAgain);
    QVERIFY2(std::fabs(again - first) < first * 0.2, qPrintable(QStringLiteral("%1 against %2").arg(again).arg(first)));
    QVERIFY(soundingAgain && !room.sounding() && againLast == 0);
  }

  // The tail of a burst of noise (program 6, 0.2 s at full send) through the room.
  static std::vector<std::int16_t> roomTail() {
    return onSine(head(1) + chunk("MTrk", QByteArray::fromHex("00c006 00b05b7f 00904560 26804540 8300ff2f00")), 88200);
  }

  // The room's tail has no metallic ring: from 2 to 8 kHz, the series of
  // peaks each delay line makes on its own (every 44100 / length Hz, where an
  // echo that keeps to its line comes back) stands little above its
  // neighbourhood. Lines that each fed only themselves and stood still would
  // ring as combs: 2 dB above.
  void roomTailHasNoMetallicRing() {
    const std::vector<std::int16_t> buf = roomTail();
    QVERIFY(!buf.empty());
    // One second of the left side from 0.3 s (the noise has ended), zero padded.
    constexpr int kSize = 1 << 16;
    std::vector<std::complex<double>> x(kSize);
    double energy = 0;
    for (int i = 0; i < 44100; ++i) {
      x[std::size_t(i)] = buf[std::size_t(2 * (13230 + i))];
      energy += std::norm(x[std::size_t(i)]);
    }
    QVERIFY2(energy / 44100 > 100, qPrintable(QString::number(energy / 44100)));
    fft(x);
    const double binHz = 44100.0 / kSize;
    double peaks = 0, around = 0;
    for (const int length : {1433, 1601, 1867, 2053, 2251, 2399, 2617, 2837})  // the room's lines, in frames
      for (double hz = 44100.0 / length; hz < 8000; hz += 44100.0 / length) {
        if (hz < 2000) continue;
        const int at = int(std::lround(hz / binHz)), reach = int(16 / binHz);
        peaks += std::norm(x[std::size_t(at)]);
        double sum = 0;
        for (int k = at - reach; k <= at + reach; ++k) sum += std::norm(x[std::size_t(k)]);
        around += sum / (2 * reach + 1);
      }
    const double db = 10 * std::log10(peaks / around);
    QVERIFY2(db < 1, qPrintable(QStringLiteral("the lines' peaks %1 dB above their neighbourhood").arg(db)));
  }

  // A held note does not settle on one of the room's resonances: the room's
  // answer to it (what the full send adds to the same note without) keeps
  // changing in strength. A room that stands still answers a steady note
  // with a steady one, as loud as its resonance there happens to be (here the
  // strength varies by some 6% of its mean, standing still by nothing; lines
  // that drift twice as far vary it more, and swell the note by over 1 dB).
  // 3 s of a note held on `program` of the test font, at full reverb send or none.
  static std::vector<std::int16_t> heldNote(int program, bool send) {
    return onSine(head(1) + chunk("MTrk", QByteArray::fromHex("00c0") + char(program) + QByteArray::fromHex("00b05b") +
                                              char(send ? 127 : 0) + QByteArray::fromHex("00904560 8440804540 00ff2f00")),
                  3 * 44100);
  }
  void roomAnswerToAHeldNoteMoves() {
    const std::vector<std::int16_t> wet = heldNote(0, true), dry = heldNote(0, false);
    QVERIFY(!wet.empty() && wet.size() == dry.size());
    std::vector<std::int16_t> room(wet.size());
    for (std::size_t i = 0; i < room.size(); ++i) room[i] = std::int16_t(wet[i] - dry[i]);
    // Its strength at 440 Hz in windows of 0.1 s from 1 s on, when the room
    // has long filled.
    std::vector<double> level;
    for (int from = 44100; from + 4410 <= 3 * 44100; from += 4410) level.push_back(amplitudeAt(room, from, from + 4410, 440));
    const double mean = std::accumulate(level.begin(), level.end(), 0.0) / double(level.size());
    double spread = 0;
    for (const double l : level) spread += (l - mean) * (l - mean);
    spread = std::sqrt(spread / double(level.size())) / mean;
    QVERIFY2(mean > 30, qPrintable(QString::number(mean)));
    QVERIFY2(spread > 0.04, qPrintable(QStringLiteral("the answer's strength varies by %1 of its mean").arg(spread)));
  }

  // ... yet the note itself, with the room's answer, keeps its level: on each
  // side it varies by under 1 dB in windows of 0.1 s once the room has filled.
  // Lines that drift far swell it by 2-4 dB about once a second.
  void heldNoteKeepsItsLevelInTheRoom() {
    const std::vector<std::int16_t> wet = heldNote(0, true);
    QVERIFY(!wet.empty());
    for (int side : {0, 1}) {
      double low = 1e9, high = 0;
      for (int from = 44100; from + 4410 <= 3 * 44100; from += 4410) {
        const double level = amplitudeAt(wet, from, from + 4410, 440, side);
        low = std::min(low, level), high = std::max(high, level);
      }
      QVERIFY(low > 1000);
      const double db = 20 * std::log10(high / low);
      QVERIFY2(db < 1, qPrintable(QStringLiteral("side %1 varies by %2 dB").arg(side).arg(db)));
    }
  }

  // A sample that does not centre on zero (program 8 rides on a constant)
  // leaves no constant in the room's answer: the room's part of the output
  // averages zero on both sides once it has filled.
  void roomAnswerHasNoOffset() {
    const std::vector<std::int16_t> wet = heldNote(8, true), dry = heldNote(8, false);
    QVERIFY(!wet.empty() && wet.size() == dry.size());
    QVERIFY(peak(dry, 44100, 88200) > 3000);
    for (int side : {0, 1}) {
      double sum = 0;
      for (int i = 44100; i < 3 * 44100; ++i) sum += wet[std::size_t(2 * i + side)] - dry[std::size_t(2 * i + side)];
      const double offset = sum / (2 * 44100);
      QVERIFY2(std::fabs(offset) < 0.5, qPrintable(QStringLiteral("side %1: %2").arg(side).arg(offset)));
    }
  }

  // A note shorter than the room's shortest line (program 7, 21 ms, with no
  // release of its own) after silence rings in the room at once, and its
  // echo is over before the next note: from 2.5 s, where a second note
  // starts, to where that note's own first echo can come back (32 ms), the
  // output is exactly what it is without the room.
  void shortNoteAfterSilenceRingsOnTime() {
    auto play = [](bool send) {
      return onSine(head(1) + chunk("MTrk", QByteArray::fromHex("00c007 00b05b") + char(send ? 127 : 0) +
                                                QByteArray::fromHex("60904560 04804540 827c904560 04804540 00ff2f00")),
                    3 * 44100);
    };
    const std::vector<std::int16_t> wet = play(true), dry = play(false);
    QVERIFY(!wet.empty() && wet.size() == dry.size());
    QVERIFY(peak(dry, 22050, 23100) > 3000);
    QCOMPARE(peak(dry, 24255, 110250) + peak(dry, 24255, 110250, 1), 0);
    // From 50 ms to half a second after the note: the room rings.
    QVERIFY2(peak(wet, 24255, 44100) > 30, qPrintable(QString::number(peak(wet, 24255, 44100))));
    int apart = 0;
    for (int i = 110250; i < 110250 + 1400; ++i)
      for (int side : {0, 1}) apart = std::max(apart, std::abs(wet[std::size_t(2 * i + side)] - dry[std::size_t(2 * i + side)]));
    QVERIFY2(apart == 0, qPrintable(QStringLiteral("the first note's echo comes late: %1").arg(apart)));
  }

  // Every band of the room dies away alike, in about a second: lows and
  // highs both. A room whose highs die in half the time sounds dull.
  void roomBandsDieAwayAlike_data() {
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::newRow("250-500 Hz") << 250.0 << 500.0;
    QTest::newRow("1-2 kHz") << 1000.0 << 2000.0;
    QTest::newRow("4-8 kHz") << 4000.0 << 8000.0;
    QTest::newRow("8-16 kHz") << 8000.0 << 16000.0;
  }
  void roomBandsDieAwayAlike() {
    QFETCH(double, low);
    QFETCH(double, high);
    const std::vector<std::int16_t> buf = roomTail();
    QVERIFY(!buf.empty());
    // The band's level in windows of 4096 frames from 0.3 s to 1.2 s, and the
    // straight line through them (dB per second).
    constexpr int kWindow = 4096;
    std::vector<double> t, db;
    for (int from = 13230; from + kWindow <= 52920; from += 2205) {
      double power = 0;
      for (int side = 0; side < 2; ++side) {
        std::vector<std::complex<double>> x(kWindow);
        for (int i = 0; i < kWindow; ++i)
          x[std::size_t(i)] = buf[std::size_t(2 * (from + i) + side)] * (0.5 - 0.5 * std::cos(2 * kPi * i / kWindow));
        fft(x);
        for (int k = int(low * kWindow / 44100); k <= int(high * kWindow / 44100); ++k) power += std::norm(x[std::size_t(k)]);
      }
      t.push_back((from + kWindow / 2) / 44100.0);
      db.push_back(10 * std::log10(power + 1e-9));
    }
    // Its first 30 dB: below that the quietest bands near the output's last step.
    std::size_t used = 0;
    while (used < db.size() && db[used] >= db[0] - 30) ++used;
    QVERIFY2(used >= 4, qPrintable(QStringLiteral("30 dB gone in %1 windows").arg(used)));
    t.resize(used), db.resize(used);
    const double mt = std::accumulate(t.begin(), t.end(), 0.0) / double(t.size());
    const double md = std::accumulate(db.begin(), db.end(), 0.0) / double(db.size());
    double sxy = 0, sxx = 0;
    for (std::size_t i = 0; i < t.size(); ++i) sxy += (t[i] - mt) * (db[i] - md), sxx += (t[i] - mt) * (t[i] - mt);
    const double seconds = -60 / (sxy / sxx);  // to fall by 60 dB
    QVERIFY2(seconds > 0.8 && seconds < 1.25, qPrintable(QStringLiteral("%1 s").arg(seconds)));
  }

  // Between the sample's points the note follows a smooth curve: the test sine
  // (44 kHz, played at 44.1) leaves only faint mirror images of itself, at
  // 44,000 - 440 and 44,000 + 440 Hz, which the output's rate folds down to
  // 540 and 340 Hz. A straight line between points leaves them at -80 dB,
  // the curve below -100.
  void interpolationLeavesFaintImages() {
    const std::vector<std::int16_t> buf = onSine(
        head(1) + chunk("MTrk", QByteArray::fromHex("00904560 8300804540 00ff2f00")), 50000);
    QVERIFY(!buf.empty());
    const double tone = amplitudeAt(buf, 4410, 48510, 440);
    QVERIFY(tone > 3000);
    for (double image : {340.0, 540.0}) {
      const double db = 20 * std::log10(amplitudeAt(buf, 4410, 48510, image) / tone);
      QVERIFY2(db < -95, qPrintable(QStringLiteral("%1 Hz at %2 dB").arg(image).arg(db)));
    }
  }

  // A controller that sweeps during a note moves its sound smoothly: the pan
  // from far left to far right, the modulation wheel the low-pass's corner from
  // 523 Hz up four octaves, both in steps of 16 every 50 ms. No step from one
  // frame to the next is steeper than the note's own slope at its loudest. A
  // moving corner also moves the note's phase, which quickens it for a moment:
  // by some 6% here, where a corner that jumps makes steps a third steeper.
  void controllerSweepHasNoSteps_data() {
    QTest::addColumn<int>("program");
    QTest::addColumn<int>("controller");
    QTest::addColumn<int>("loudestAt");  // the controller's value where the note is loudest
    QTest::addColumn<double>("allowed");  // times that slope
    QTest::newRow("pan") << 0 << 10 << 0 << 1.02;
    QTest::newRow("filter") << 1 << 1 << 127 << 1.15;
  }
  void controllerSweepHasNoSteps() {
    QFETCH(int, program);
    QFETCH(int, controller);
    QFETCH(int, loudestAt);
    QFETCH(double, allowed);
    // The controller at `value`, a note, `sweep` while it sounds, and its note-off.
    auto play = [&](const QByteArray& sweep, int value) {
      const QByteArray events = QByteArray::fromHex("00c0") + char(program) + QByteArray::fromHex("00b0") +
                                char(controller) + char(value) + QByteArray::fromHex("00904560") + sweep +
                                QByteArray::fromHex("0a804540 00ff2f00");
      return onSine(head(1) + chunk("MTrk", events), 33075);
    };
    const std::vector<std::int16_t> still = play(QByteArray::fromHex("5a804540"), loudestAt);
    const double slope = steepestSlope(std::max(peak(still, 0, 33075, 0), peak(still, 0, 33075, 1)), 440);
    QByteArray sweep;
    for (int value = 16; value <= 128; value += 16)
      sweep += QByteArray::fromHex("0ab0") + char(controller) + char(std::min(value, 127));
    const std::vector<std::int16_t> swept = play(sweep, 0);
    QVERIFY(!swept.empty() && slope > 100);
    for (int side : {0, 1}) {
      const int jump = largestStep(swept, 0, 33075, side);
      QVERIFY2(jump <= slope * allowed,
               qPrintable(QStringLiteral("side %1: step %2 against a slope of %3").arg(side).arg(jump).arg(slope)));
    }
  }

  // A note whose release is as short as the format allows (program 7) still
  // fades, not stops: what its note-off adds above 3 kHz, where a click is
  // heard, stays far under the note, under FluidSynth's -67 dB on the same
  // note. A note cut within a block or two reaches -65 dB.
  void shortestReleaseDoesNotClick() {
    // Half a second of the note, at no send: the room's answer is no click.
    const std::vector<std::int16_t> buf = onSine(
        head(1) + chunk("MTrk", QByteArray::fromHex("00c007 00b05b00 00904560 60804540 00ff2f00")), 33075);
    QVERIFY(!buf.empty());
    // Its level above 3 kHz in 4096 frames around the note-off (at 22050),
    // against the whole of the same length of the held note.
    auto power = [&](int from, double above) {
      constexpr int kWindow = 4096;
      std::vector<std::complex<double>> x(kWindow);
      for (int i = 0; i < kWindow; ++i)
        x[std::size_t(i)] = buf[std::size_t(2 * (from + i))] * (0.5 - 0.5 * std::cos(2 * kPi * i / kWindow));
      fft(x);
      double sum = 0;
      for (int k = int(above * kWindow / 44100); k < kWindow / 2; ++k) sum += std::norm(x[std::size_t(k)]);
      return sum;
    };
    const double note = power(22050 - 6000, 0);
    QVERIFY(note > 0);
    const double db = 10 * std::log10(power(22050 - 2048, 3000) / note);
    QVERIFY2(db < -67, qPrintable(QStringLiteral("the note-off at %1 dB above 3 kHz").arg(db)));
  }

  // The reverb send (controller 91) leaves the room ringing after a note's
  // release; without it the note falls silent.
  void reverbSendRingsAfterTheNote_data() {
    QTest::addColumn<int>("send");
    QTest::addColumn<bool>("rings");
    QTest::newRow("no send") << 0 << false;
    QTest::newRow("as the tunes send") << 40 << true;
    QTest::newRow("full send") << 127 << true;
  }
  void reverbSendRingsAfterTheNote() {
    QFETCH(int, send);
    QFETCH(bool, rings);
    // Half a second of the note, its release of 100 ms, and the end of the tune.
    const std::vector<std::int16_t> buf = onSine(
        head(1) + chunk("MTrk", QByteArray::fromHex("00b05b") + char(send) +
                                    QByteArray::fromHex("00904560 60804540 00ff2f00")),
        44100);
    QVERIFY(peak(buf, 4410, 22050) > 3000);
    // From 150 to 450 ms after the note-off.
    const int tail = std::max(peak(buf, 28665, 41895, 0), peak(buf, 28665, 41895, 1));
    QVERIFY2(rings ? tail > 20 : tail == 0, qPrintable(QString::number(tail)));
  }

  // The pan controller: 0 and 127 are the far sides, 32 and 96 half way.
  void synthPansAcrossTheSides_data() {
    QTest::addColumn<int>("pan");
    QTest::addColumn<double>("rightToLeft");
    QTest::newRow("far left") << 0 << 0.0;
    QTest::newRow("half left") << 32 << std::tan(kPi / 8);
    QTest::newRow("centre") << 64 << 1.0;
    QTest::newRow("half right") << 96 << 1 / std::tan(kPi / 8);
  }
  void synthPansAcrossTheSides() {
    QFETCH(int, pan);
    QFETCH(double, rightToLeft);
    const std::vector<std::int16_t> buf = onSine(
        head(1) + chunk("MTrk", QByteArray::fromHex("00b00a") + char(pan) + QByteArray::fromHex("00904560 81408045 40 00ff2f00")),
        22050);
    const int left = peak(buf, 4410, 22050, 0), right = peak(buf, 4410, 22050, 1);
    QVERIFY(std::max(left, right) > 3000);
    QVERIFY2(qAbs(double(right) / std::max(left, 1) - rightToLeft) < 0.03 * std::max(1.0, rightToLeft),
             qPrintable(QStringLiteral("%1 / %2").arg(right).arg(left)));
  }

  // Tens of thousands of controller changes at one instant are all played (they
  // are spread over the first buffers), and the note after them sounds at the
  // level the last of them set.
  void synthPlaysABurstOfEventsWhole() {
    const QByteArray note = QByteArray::fromHex("00904560 81408045 40 00ff2f00");
    QByteArray burst = QByteArray::fromHex("00b0");
    for (int i = 0; i < 30000; ++i) burst += QByteArray::fromHex(i % 2 ? "00077f" : "000700").mid(i == 0 ? 1 : 0);
    burst += QByteArray::fromHex("000764");  // the volume every tune starts on
    auto peakAfter = [&](const QByteArray& before) {
      return peak(onSine(head(1) + chunk("MTrk", before + note), 44100), 22050, 44100);
    };
    const int plain = peakAfter({});
    QVERIFY(plain > 3000);
    QVERIFY2(qAbs(peakAfter(burst) - plain) < plain * 0.03, qPrintable(QString::number(peakAfter(burst))));
  }

  // The music does not hang on how the sound card cuts it into buffers: a
  // tune rendered in buffers of any size gives the same samples, every note
  // where it belongs. Cut at every buffer's end, a note near one starts late
  // or has its attack cut short.
  void sameSamplesForAnyBufferSize_data() {
    QTest::addColumn<QString>("tune");
    for (int k = 1; k <= 7; ++k) QTest::newRow(qPrintable(muziek::deuntje(k))) << muziek::deuntje(k);
  }
  void sameSamplesForAnyBufferSize() {
    QFETCH(QString, tune);
    if (soundfont::defaultPath().isEmpty()) QSKIP("no soundfont");
    const QByteArray bytes = readAll(QStringLiteral(KB_SOURCE_DATA "/Geluid/") + tune);
    constexpr int kFrames = 44100 * 6;
    auto play = [&](int buffer) {
      synth::Tune* t = synth::prepare(bytes, 44100, false);
      std::vector<std::int16_t> buf;
      if (!t) return buf;
      buf.resize(std::size_t(kFrames) * 2);
      for (int done = 0; done < kFrames; done += buffer)
        synth::render(t, buf.data() + 2 * done, std::min(buffer, kFrames - done), 2);
      synth::destroy(t);
      return buf;
    };
    const std::vector<std::int16_t> whole = play(2048);
    QVERIFY(!whole.empty() && peak(whole, 0, kFrames) > 3000);
    for (int buffer : {1, 64, 441, 1000}) {
      const std::vector<std::int16_t> cut = play(buffer);
      const auto apart = std::mismatch(whole.begin(), whole.end(), cut.begin()).first - whole.begin();
      QVERIFY2(apart == qsizetype(whole.size()),
               qPrintable(QStringLiteral("%1-frame buffers differ from frame %2 on").arg(buffer).arg(apart / 2)));
    }
  }

  // Every shipped tune sounds on the system's soundfont, without clipping, and
  // reads only a small part of the font's samples: even on every key, the
  // instruments it names hold less than a quarter of them.
  void shippedTunesSoundAndLoadLittle_data() {
    QTest::addColumn<QString>("tune");
    for (int k = 1; k <= 7; ++k) QTest::newRow(qPrintable(muziek::deuntje(k))) << muziek::deuntje(k);
  }
  void shippedTunesSoundAndLoadLittle() {
    QFETCH(QString, tune);
    const QString font = soundfont::defaultPath();
    if (font.isEmpty()) QSKIP("no soundfont");
    const QByteArray bytes = readAll(QStringLiteral(KB_SOURCE_DATA "/Geluid/") + tune);
    synth::Tune* t = synth::prepare(bytes, 44100, true);
    QVERIFY(t);
    std::vector<std::int16_t> buf(2048 * 2);
    double sum = 0;
    int peak = 0;
    for (int i = 0; i < 44100 * 20 / 2048; ++i) {
      synth::render(t, buf.data(), 2048, 2);
      for (std::int16_t v : buf) {
        sum += double(v) * v;
        peak = std::max(peak, std::abs(int(v)));
      }
    }
    synth::destroy(t);
    const double rms = std::sqrt(sum / (44100.0 * 20 / 2048 * 2048 * 2));
    QVERIFY2(rms > 1000, qPrintable(QString::number(rms)));
    QVERIFY2(peak < 32767, "clipped");

    std::vector<soundfont::Use> every, named;
    for (int k = 0; k < 128; ++k) {
      for (int p = 0; p < 128; ++p) every.push_back({{0, p}, k});
      every.push_back({{128, 0}, k});
      for (const midi::Preset& p : check(bytes).presets) named.push_back({p, k});
    }
    const auto whole = soundfont::load(font, every);
    const auto instruments = soundfont::load(font, named);
    QVERIFY(whole && whole->sampleBytes() > 2'000'000 && instruments);
    QVERIFY2(instruments->sampleBytes() * 4 < whole->sampleBytes(),
             qPrintable(QStringLiteral("%1 of %2").arg(instruments->sampleBytes()).arg(whole->sampleBytes())));
  }
  void tuneLoadsOnlyTheSamplesOfItsNotes() {
    const QString font = soundfont::defaultPath();
    if (font.isEmpty()) QSKIP("no soundfont");
    std::vector<soundfont::Use> every;
    for (int p = 0; p < 128; ++p)
      for (int k = 0; k < 128; ++k) every.push_back({{0, p}, k});
    const auto whole = soundfont::load(font, every);
    const auto piano = soundfont::load(font, {{{0, 0}, 60}, {{0, 0}, 64}});
    QVERIFY(whole && piano);
    QVERIFY(piano->sampleBytes() > 0);
    QVERIFY2(piano->sampleBytes() * 20 < whole->sampleBytes(),
             qPrintable(QStringLiteral("%1 of %2").arg(piano->sampleBytes()).arg(whole->sampleBytes())));
    // A bank the font lacks falls back to bank 0; a program it lacks altogether is silence.
    QVERIFY(piano->find({8, 0}));
    QVERIFY(!soundfont::load(fixture("sound/sinus.sf2"), {{{0, 99}, 60}}));
    QVERIFY(!soundfont::load(fixture("midi/goed.mid"), {{{0, 0}, 60}}));
  }

  // A damaged soundfont gives fewer notes or none, never a read outside it.
  void damagedSoundfontsAreSafe_data() {
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray good = readAll(fixture("sound/sinus.sf2"));
    QVERIFY(good.size() > 1000);
    for (qsizetype cut : {qsizetype(12), qsizetype(40), qsizetype(100), qsizetype(2000), good.size() - 300, good.size() - 1})
      QTest::newRow(qPrintable(QStringLiteral("cut at %1").arg(cut))) << good.left(cut);
    auto patched = [&](const char* table, int offset, const QByteArray& with) {
      QByteArray b = good;
      b.replace(b.indexOf(table) + 8 + offset, with.size(), with);
      return b;
    };
    QTest::newRow("bag index past its table") << patched("phdr", 38 + 24, QByteArray::fromHex("ff00"));
    QTest::newRow("generator index past its table") << patched("ibag", 4, QByteArray::fromHex("ff00"));
    QTest::newRow("sample past the data") << patched("shdr", 24, QByteArray::fromHex("ffffff00"));
    QTest::newRow("loop past the sample") << patched("shdr", 32, QByteArray::fromHex("ffff0000"));
    QTest::newRow("sample number past the table") << patched("igen", 4 * 4 + 2, QByteArray::fromHex("0900"));
    QTest::newRow("instrument number past the table") << patched("pgen", 2, QByteArray::fromHex("0900"));
    QTest::newRow("table length not whole") << patched("shdr", -4, QByteArray::fromHex("5d000000"));
    QTest::newRow("smpl claims more than the file") << patched("smpl", -4, QByteArray::fromHex("ffffff7f"));
  }
  void damagedSoundfontsAreSafe() {
    QFETCH(QByteArray, bytes);
    QTemporaryFile f;
    QVERIFY(f.open());
    f.write(bytes);
    f.flush();
    synth::Tune* t = synth::prepare(head(1) + track("00904560 81408045 40 00ff2f00"), 44100, false, f.fileName());
    std::vector<std::int16_t> buf(2048 * 2);
    for (int i = 0; t && i < 40; ++i) synth::render(t, buf.data(), 2048, 2);
    synth::destroy(t);
  }

  // A font larger than any can be is refused before it is read (the reader
  // would take only the few parts it needs, so nothing else stops it). The
  // same font at the limit, with the same hole in its samples, loads.
  void soundfontPastItsLimitIsRefused_data() {
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("loads");
    QTest::newRow("at the limit") << platform::datafile::kMaxSoundFont << true;
    QTest::newRow("past the limit") << platform::datafile::kMaxSoundFont + 2 << false;
  }
  void soundfontPastItsLimitIsRefused() {
    QFETCH(qint64, size);
    QFETCH(bool, loads);
    const QByteArray good = readAll(fixture("sound/sinus.sf2"));
    // The sample chunk ends its list, just before the preset list: it grows
    // by a hole (a sparse file: no disk is written), and its lists with it.
    const qsizetype smpl = good.indexOf("smpl"), sdta = good.indexOf("sdta") - 8;
    const qsizetype pdta = good.indexOf("pdta") - 8;
    QVERIFY(smpl > sdta && sdta > 0 && pdta == smpl + 8 + qFromLittleEndian<quint32>(good.constData() + smpl + 4));
    const qint64 hole = size - good.size();
    QByteArray head = good.left(pdta);
    for (qsizetype at : {qsizetype(4), sdta + 4, smpl + 4})
      qToLittleEndian<quint32>(qFromLittleEndian<quint32>(head.constData() + at) + quint32(hole), head.data() + at);
    QTemporaryDir dir;
    QFile f(dir.filePath(QStringLiteral("groot.sf2")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(head), head.size());
    QVERIFY(f.seek(pdta + hole));
    QCOMPARE(f.write(good.mid(pdta)), good.size() - pdta);
    f.close();
    QCOMPARE(f.size(), size);
    QCOMPARE(bool(soundfont::load(f.fileName(), {{{0, 0}, 69}})), loads);
  }

  void wavWithinFile() {
    const QByteArray lang = readAll(fixture("sound/te_lang.wav"));
    QVERIFY(lang.size() > 44);
    const QByteArray fixed = platform::wavWithinFile(lang);
    QCOMPARE(fixed.size(), lang.size());
    const qsizetype data = fixed.indexOf("data");
    const quint32 claimed = qFromLittleEndian<quint32>(fixed.constData() + data + 4);
    QCOMPARE(qsizetype(claimed), fixed.size() - data - 8);
    QCOMPARE(qFromLittleEndian<quint32>(fixed.constData() + 4), quint32(fixed.size() - 8));
    QCOMPARE(fixed.mid(data + 8), lang.mid(data + 8));
    // A sound that is whole, and bytes that are no WAV, come back as they are.
    const QByteArray goed = readAll(QStringLiteral(KB_SOURCE_DATA "/Geluid/goed.wav"));
    QCOMPARE(platform::wavWithinFile(goed), goed);
    QCOMPARE(platform::wavWithinFile("RIFF\x10\x00\x00\x00WAVEfmt "), QByteArray("RIFF\x10\x00\x00\x00WAVEfmt "));
  }

  // Its header claims 200 MB: it plays the second it holds, and costs no more.
  void soundLongerInItsHeaderThanInTheFile() {
    if (!audio::ensureOpen()) QSKIP("no audio device, not even SDL's dummy one");
    Mix_Chunk* c = audio::loadChunk(readAll(fixture("sound/te_lang.wav")));
    QVERIFY(c);
    QVERIFY(qAbs(audio::chunkMs(c) - 1000) <= 1);
    audio::freeChunk(c);
  }
};

QTEST_GUILESS_MAIN(TestAudio)
#include "test_audio.moc"

// Tunes and sounds that are damaged: the tune check, the player's silence on a
// refused tune, and a sound whose header promises more than the file holds.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryFile>
#include <QTest>
#include <QtEndian>
#include <unistd.h>

#include "platform/Audio.h"
#include "platform/MediaPlayer.h"
#include "platform/Midi.h"
#include "platform/Sound.h"
#include "platform/SoundFont.h"
#include "platform/Synth.h"
#include "shell/Muziek.h"

using platform::MediaPlayer;

namespace {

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

  // The synthesiser gets a soundfont cut down to the tune's instruments: every
  // shipped tune must sound exactly as with the whole font.
  void cutSoundfontSoundsTheSame_data() {
    QTest::addColumn<QString>("tune");
    for (int k = 1; k <= 7; ++k) QTest::newRow(qPrintable(muziek::deuntje(k))) << muziek::deuntje(k);
    QTest::newRow("fixture") << QString();
  }
  void cutSoundfontSoundsTheSame() {
    QFETCH(QString, tune);
    const QByteArray bytes =
        readAll(tune.isEmpty() ? fixture("midi/goed.mid") : QStringLiteral(KB_SOURCE_DATA "/Geluid/") + tune);
    synth::Tune* cut = synth::prepare(bytes, 44100, false);
    synth::Tune* whole = synth::prepare(bytes, 44100, false, true);
    if (!cut || !whole) {
      synth::destroy(cut);
      synth::destroy(whole);
      QSKIP("no synthesiser or soundfont");
    }
    std::vector<std::int16_t> a(2048 * 2), b(2048 * 2);
    bool sound = false;
    for (int i = 0; i < 44100 * 25 / 2048; ++i) {
      synth::render(cut, a.data(), 2048, 2);
      synth::render(whole, b.data(), 2048, 2);
      if (a != b) {
        synth::destroy(cut);
        synth::destroy(whole);
        QFAIL(qPrintable(QStringLiteral("differs in buffer %1").arg(i)));
      }
      sound = sound || std::any_of(a.begin(), a.end(), [](std::int16_t v) { return v != 0; });
    }
    synth::destroy(cut);
    synth::destroy(whole);
    QVERIFY(sound);
  }

  void cutSoundfontHoldsOnlyTheTunesInstruments() {
    const QString font = audio::soundFontPath();
    if (font.isEmpty()) QSKIP("no soundfont");
    const auto flute = soundfont::subset(font, {{0, 73}});
    QVERIFY(flute);
    const auto all = soundfont::subset(font, [] {
      std::vector<midi::Preset> p;
      for (int k = 0; k < 128; ++k) p.push_back({0, k});
      return p;
    }());
    QVERIFY(all);
    QVERIFY(flute->pdta.size() * 4 < all->pdta.size());
    QCOMPARE(flute->prefix, all->prefix);  // the samples stay where they are
    QVERIFY(!soundfont::subset(font, {{5, 99}}));
    QVERIFY(!soundfont::subset(fixture("midi/goed.mid"), {{0, 0}}));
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

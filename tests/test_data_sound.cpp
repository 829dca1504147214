// The shipped sound content: effects, music, spoken words and the dictation lists.
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>
#include <QTest>
#include <QtEndian>
#include <algorithm>
#include <iterator>
#include <vector>

#include "platform/MediaPlayer.h"
#include "platform/Sound.h"
#include "platform/TextFile.h"

namespace {

QString geluid(const QString& name) { return QStringLiteral(KB_SOURCE_DATA "/Geluid/") + name; }

QByteArray readAll(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

quint16 le16(const QByteArray& b, qsizetype at) {
  return qFromLittleEndian<quint16>(reinterpret_cast<const uchar*>(b.constData()) + at);
}
quint32 le32(const QByteArray& b, qsizetype at) {
  return qFromLittleEndian<quint32>(reinterpret_cast<const uchar*>(b.constData()) + at);
}

struct WavInfo {
  QString error;
  int format = 0, channels = 0, rate = 0, bits = 0;
  QByteArray samples;
};

// Walks the RIFF chunks strictly: every chunk must lie inside the file.
WavInfo parseWav(const QByteArray& b) {
  WavInfo w;
  if (b.size() < 12 || !b.startsWith("RIFF") || b.mid(8, 4) != "WAVE") {
    w.error = "no RIFF/WAVE header";
    return w;
  }
  if (le32(b, 4) != quint32(b.size() - 8)) {
    w.error = "RIFF size does not match the file";
    return w;
  }
  bool haveFmt = false, haveData = false;
  qsizetype pos = 12;
  while (pos + 8 <= b.size()) {
    const QByteArray id = b.mid(pos, 4);
    const quint32 len = le32(b, pos + 4);
    const qsizetype body = pos + 8;
    if (qint64(body) + len > b.size()) {
      w.error = "chunk " + QString::fromLatin1(id) + " runs past the end";
      return w;
    }
    if (id == "fmt " && len >= 16) {
      w.format = le16(b, body);
      w.channels = le16(b, body + 2);
      w.rate = int(le32(b, body + 4));
      w.bits = le16(b, body + 14);
      haveFmt = true;
    } else if (id == "data") {
      w.samples = b.mid(body, len);
      haveData = true;
    }
    pos = body + qsizetype(len) + (len & 1);
  }
  if (!haveFmt || !haveData) w.error = "fmt or data chunk missing";
  return w;
}

// The menu's tune table: the files of tunes 1 to 7 of the music panel.
const char* const kTunes[] = {"wilucome.mid", "ballet.mid", "highreel.mid", "furelise2.mid",
                              "duits.mid", "singingrain.mid", "pipeswed.mid"};

// The dictation windows' spoken tables: window and level -> entry k for line k.
// Each word is split into its syllables, the one a teacher stresses in capitals
// ("O-li-fant"); a word of one syllable stands as it is.
struct SpokenTable {
  const char* list;  // word list file
  const char* words[20];
};
const SpokenTable kSpoken[] = {
    {"woorden31A.txt",
     {"lamp", "muts", "kers", "wolk", "pink", "jurk", "slot", "berg", "hark", "melk", "ring",
      "stok", "bank", "fles", "kist", "lach", "verf", "bord", "slak", "bril"}},
    {"woorden31B.txt",
     {"soep", "riem", "duim", "fout", "twee", "boek", "deur", "kaas", "hoed", "drie", "voet",
      "raam", "muis", "poot", "vuur", "haan", "duif", "tien", "veer", "boer"}},
    {"woorden32A.txt",
     {"nacht", "strik", "ME-rel", "plank", "paars", "AS-bak", "zwart", "brood", "AN-ker", "speld",
      "maart", "storm", "paard", "krant", "LEN-te", "schip", "BE-ter", "kring", "markt", "WA-fel"}},
    {"woorden32B.txt",
     {"brief", "vuist", "dorst", "barst", "groen", "fiets", "bruin", "LE-pel", "a-JUIN", "helft",
      "trein", "a-PRIL", "druif", "clown", "stoel", "friet", "broek", "blauw", "fluit", "straf"}},
    {"woorden33A.txt",
     {"to-MAAT", "ci-TROEN", "ZWEM-les", "ZON-dag", "REI-ger", "IJS-beer", "TROM-mel", "zwaard",
      "VAR-ken", "TIJ-ger", "ok-TO-ber", "ge-DRAG", "schoen", "CIR-kel", "gi-TAAR", "RAAM-pje",
      "O-li-fant", "schaats", "CAC-tus", "herfst"}},
    {"woorden33B.txt",
     {"KAP-stok", "gor-DIJN", "KLIM-rek", "GOUD-vis", "ge-DICHT", "THEE-pot", "MON-ster", "BERG-top",
      "AF-stand", "VREUG-de", "KAUW-gom", "ZAK-doek", "be-DRIJF", "VOET-bal", "ZAK-geld", "RIJK-dom",
      "ge-BRUIK", "TUIN-pad", "VUIL-nis", "ge-SPREK"}},
};

// The word as the list and the file name spell it: "O-li-fant" -> "olifant".
QString plain(const char* syllables) {
  return QString::fromLatin1(syllables).remove(QLatin1Char('-')).toLower();
}

// The 1-based syllable a teacher stresses, and how many the word has.
std::pair<int, int> teacherStress(const char* syllables) {
  const QStringList parts = QString::fromLatin1(syllables).split(QLatin1Char('-'));
  if (parts.size() == 1) return {1, 1};
  for (int i = 0; i < parts.size(); ++i)
    if (parts[i] == parts[i].toUpper()) return {i + 1, int(parts.size())};
  return {0, int(parts.size())};
}

// The words tools/sound/words.py hands to espeak-ng as phonemes (its PHONEMES table).
QMap<QString, QString> phonemeMends() {
  QMap<QString, QString> mends;
  const QString py = QString::fromUtf8(readAll(QStringLiteral(KB_SOURCE_DATA "/../tools/sound/words.py")));
  const qsizetype start = py.indexOf(QLatin1String("PHONEMES = {"));
  if (start < 0) return mends;
  const QString block = py.mid(start, py.indexOf(QLatin1Char('}'), start) - start);
  static const QRegularExpression entry(QStringLiteral(R"re("([a-z]+)":\s*"(\[\[[^"]*\]\])")re"));
  for (auto it = entry.globalMatch(block); it.hasNext();) {
    const auto m = it.next();
    mends.insert(m.captured(1), m.captured(2));
  }
  return mends;
}

// espeak-ng's phonemes for the text, one token per phoneme ("_| 'o: l i f ,A n t"), the
// primary stress mark (') on the stressed vowel. Empty when espeak-ng fails.
QStringList espeakPhonemes(const QString& espeak, const QString& text) {
  QProcess p;
  p.start(espeak, {"-q", "-x", "--sep= ", "-v", "nl", text});
  if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
    return {};
  return QString::fromUtf8(p.readAllStandardOutput()).split(QRegularExpression("\\s+"),
                                                             Qt::SkipEmptyParts);
}

// The syllable espeak-ng stresses and how many it speaks, by its vowels and diphthongs.
std::pair<int, int> spokenStress(const QStringList& phonemes) {
  int vowels = 0, stressed = 0;
  for (QString ph : phonemes) {
    const bool primary = ph.startsWith(QLatin1Char('\''));
    while (!ph.isEmpty() && QStringLiteral("',%=").contains(ph[0])) ph.remove(0, 1);
    if (ph.isEmpty() || !QStringLiteral("aAeEiIoOuUyYWV@8&0").contains(ph[0])) continue;
    ++vowels;
    if (primary && !stressed) stressed = vowels;
  }
  return {stressed, vowels};
}

struct MidiInfo {
  QString error;
  int format = -1, tracks = 0, notes = 0;
  double seconds = 0;
};

// Reads a Standard MIDI File the strict way: header, every track chunk, every event
// (running status, meta and sysex events), each track closed by its end-of-track event.
MidiInfo parseMidi(const QByteArray& b) {
  MidiInfo m;
  auto u = [&](qsizetype i) { return quint8(b.at(i)); };
  auto be = [&](qsizetype i, int n) {
    quint32 v = 0;
    for (int k = 0; k < n; ++k) v = (v << 8) | u(i + k);
    return v;
  };
  if (b.size() < 14 || !b.startsWith("MThd") || be(4, 4) != 6) {
    m.error = "no MThd header";
    return m;
  }
  m.format = int(be(8, 2));
  const int ntrks = int(be(10, 2));
  const int division = int(be(12, 2));
  if (m.format > 1 || ntrks < 1 || division <= 0 || division >= 0x8000) {
    m.error = "unexpected format, track count or division";
    return m;
  }
  std::vector<std::pair<quint64, quint32>> tempos;  // tick, microseconds per quarter
  quint64 lastTick = 0;
  qsizetype pos = 14;
  for (int t = 0; t < ntrks; ++t) {
    if (pos + 8 > b.size() || b.mid(pos, 4) != "MTrk") {
      m.error = QString("track %1 missing").arg(t);
      return m;
    }
    const qsizetype end = pos + 8 + be(pos + 4, 4);
    if (end > b.size()) {
      m.error = QString("track %1 runs past the end").arg(t);
      return m;
    }
    qsizetype i = pos + 8;
    quint64 tick = 0;
    int status = 0;
    bool ended = false;
    auto varlen = [&](quint32& v) {
      v = 0;
      for (int k = 0; k < 4; ++k) {
        if (i >= end) return false;
        const quint8 c = u(i++);
        v = (v << 7) | (c & 0x7F);
        if (!(c & 0x80)) return true;
      }
      return false;
    };
    while (i < end && !ended) {
      quint32 delta = 0, len = 0;
      if (!varlen(delta) || i >= end) break;
      tick += delta;
      quint8 c = u(i);
      if (c == 0xFF) {
        if (i + 2 > end) break;
        const quint8 type = u(i + 1);
        i += 2;
        if (!varlen(len) || i + len > end) break;
        if (type == 0x51 && len == 3) tempos.emplace_back(tick, be(i, 3));
        if (type == 0x2F) ended = true;
        i += len;
      } else if (c == 0xF0 || c == 0xF7) {
        ++i;
        if (!varlen(len) || i + len > end) break;
        i += len;
      } else {
        if (c & 0x80) {
          status = c;
          ++i;
        } else if (!status) {
          break;  // data byte without a running status
        }
        const int kind = status & 0xF0;
        const int n = (kind == 0xC0 || kind == 0xD0) ? 1 : 2;
        if (i + n > end) break;
        if (kind == 0x90 && u(i + 1) > 0) ++m.notes;
        i += n;
      }
    }
    if (!ended || i != end) {
      m.error = QString("track %1 is not well formed").arg(t);
      return m;
    }
    lastTick = std::max(lastTick, tick);
    pos = end;
    ++m.tracks;
  }
  std::sort(tempos.begin(), tempos.end());
  quint64 at = 0;
  quint32 us = 500000;
  for (const auto& [tick, tempo] : tempos) {
    if (tick > lastTick) break;
    m.seconds += double(tick - at) * us / division / 1e6;
    at = tick;
    us = tempo;
  }
  m.seconds += double(lastTick - at) * us / division / 1e6;
  return m;
}

}  // namespace

class TestDataSound : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  // Never sound through a real device, also when run outside ctest.
  void initTestCase() { qputenv("SDL_AUDIODRIVER", "dummy"); }
  void soundEffect_data();
  void soundEffect();
  void musicTune_data();
  void musicTune();
  void spokenWords_data();
  void spokenWords();
  void wordList_data();
  void wordList();
  void spokenStressAsATeacher_data();
  void spokenStressAsATeacher();
  void programPlaysMusicAndWords();
};

void TestDataSound::soundEffect_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<int>("maxMs");
  // The window handles nothing while an effect plays: clicks must be very short.
  QTest::newRow("klik") << "klik.wav" << 200;
  QTest::newRow("klik2") << "klik2.wav" << 200;
  QTest::newRow("blip") << "blip.wav" << 200;
  QTest::newRow("goed") << "goed.wav" << 1000;
  QTest::newRow("fout") << "fout.wav" << 1000;
  QTest::newRow("toon") << "toon.wav" << 1000;
  QTest::newRow("uhoh") << "uhoh.wav" << 1000;
  QTest::newRow("goed2") << "goed2.wav" << 1000;
  QTest::newRow("fout2") << "fout2.wav" << 1000;
}

void TestDataSound::soundEffect() {
  QFETCH(QString, name);
  QFETCH(int, maxMs);
  const QByteArray bytes = readAll(geluid(name));
  QVERIFY2(!bytes.isEmpty(), qPrintable(name + " is missing or empty"));
  const WavInfo w = parseWav(bytes);
  QVERIFY2(w.error.isEmpty(), qPrintable(w.error));
  QCOMPARE(w.format, 1);  // plain PCM
  QCOMPARE(w.channels, 1);
  QCOMPARE(w.bits, 16);
  QVERIFY(w.rate == 22050 || w.rate == 44100);
  QVERIFY(w.samples.size() >= 2 && w.samples.size() % 2 == 0);

  const qint64 ms = qint64(w.samples.size() / 2) * 1000 / w.rate;
  QVERIFY2(ms > 0 && ms < maxMs, qPrintable(QString::number(ms) + " ms"));
  // The program's own reader must see the same length, as it caps the wait with it.
  QVERIFY(qAbs(platform::wavDurationMs(bytes) - ms) <= 1);

  // Starts and ends on silence (no click), and never touches full scale.
  const auto* s = reinterpret_cast<const qint16*>(w.samples.constData());
  const qsizetype n = w.samples.size() / 2;
  QVERIFY2(qAbs(qFromLittleEndian(s[0])) < 64 && qAbs(qFromLittleEndian(s[n - 1])) < 64,
           "does not start and end on silence");
  int peak = 0;
  qint64 sum = 0;
  for (qsizetype i = 0; i < n; ++i) {
    const int v = qFromLittleEndian(s[i]);
    peak = std::max(peak, qAbs(v));
    sum += v;
  }
  QVERIFY2(peak < 32000, "clips");
  QVERIFY2(peak > 3000, "is nearly silent");
  QVERIFY2(qAbs(sum / n) < 100, "has a DC offset");
}

void TestDataSound::musicTune_data() {
  QTest::addColumn<QString>("name");
  for (const char* name : kTunes) QTest::newRow(name) << QString::fromLatin1(name);
}

void TestDataSound::musicTune() {
  QFETCH(QString, name);
  const QByteArray bytes = readAll(geluid(name));
  QVERIFY2(!bytes.isEmpty(), qPrintable(name + " is missing or empty"));
  const MidiInfo m = parseMidi(bytes);
  QVERIFY2(m.error.isEmpty(), qPrintable(m.error));
  QVERIFY(m.tracks >= 2);  // a melody and its accompaniment
  QVERIFY(m.notes > 100);
  QVERIFY2(m.seconds >= 30 && m.seconds <= 95, qPrintable(QString::number(m.seconds) + " s"));
}

void TestDataSound::spokenWords_data() {
  QTest::addColumn<int>("table");
  for (int t = 0; t < int(std::size(kSpoken)); ++t) QTest::newRow(kSpoken[t].list) << t;
}

void TestDataSound::spokenWords() {
  QFETCH(int, table);
  for (const char* word : kSpoken[table].words) {
    const QString name = plain(word) + ".mp3";
    const QByteArray bytes = readAll(geluid(name)).left(4);
    QVERIFY2(bytes.size() == 4, qPrintable(name + " is missing or empty"));
    // An ID3 tag or straight away an MPEG audio frame (11 sync bits, layer III).
    const bool id3 = bytes.startsWith("ID3");
    const bool frame = quint8(bytes[0]) == 0xFF && (quint8(bytes[1]) & 0xE6) == 0xE2;
    QVERIFY2(id3 || frame, qPrintable(name + " does not start with an MP3 frame"));
  }
}

void TestDataSound::wordList_data() { spokenWords_data(); }

void TestDataSound::wordList() {
  QFETCH(int, table);
  const SpokenTable& t = kSpoken[table];
  const QString path = QStringLiteral(KB_SOURCE_DATA "/Data/") + QString::fromLatin1(t.list);
  const QByteArray bytes = readAll(path);
  QVERIFY2(!bytes.isEmpty(), qPrintable(path + " is missing or empty"));
  QVERIFY2(!bytes.startsWith("\xEF\xBB\xBF"), "starts with a UTF-8 byte order mark");
  for (const char c : bytes)  // bytes that Windows-1252 leaves undefined
    QVERIFY(!QByteArray("\x81\x8D\x8F\x90\x9D").contains(c));

  platform::TextReader reader;
  QVERIFY(reader.open(path));
  int k = 0;
  while (auto line = reader.readLine()) {
    QVERIFY2(k < 20, "more than 20 lines");
    const QStringList fields = line->split(QLatin1Char('|'));
    QVERIFY2(fields.size() >= 2, qPrintable(QString("line %1 has no field 1").arg(k + 1)));
    // The window speaks entry k and judges against field 1 of line k: they must agree.
    QCOMPARE(fields[1], plain(t.words[k]));
    ++k;
  }
  QCOMPARE(k, 20);
}

void TestDataSound::spokenStressAsATeacher_data() { spokenWords_data(); }

// In a dictation the word the child hears is the exercise: espeak-ng must stress each word
// (with words.py's phoneme mends) on the syllable a teacher stresses, and speak all its
// syllables.
void TestDataSound::spokenStressAsATeacher() {
  QFETCH(int, table);
  const QString espeak = QStandardPaths::findExecutable("espeak-ng");
  if (espeak.isEmpty()) QSKIP("espeak-ng is needed (see ./test's deps line)");
  const QMap<QString, QString> mends = phonemeMends();
  QVERIFY2(mends.size() >= 5, "no phoneme table found in tools/sound/words.py");
  QStringList wrong;
  for (const char* word : kSpoken[table].words) {
    const auto [syllable, syllables] = teacherStress(word);
    QVERIFY2(syllable > 0, qPrintable(QString::fromLatin1(word) + ": no stressed syllable"));
    const QString text = mends.value(plain(word), plain(word));
    const QStringList phonemes = espeakPhonemes(espeak, text);
    QVERIFY2(!phonemes.isEmpty(), qPrintable("espeak-ng fails on " + text));
    const auto [spoken, vowels] = spokenStress(phonemes);
    if (spoken != syllable || vowels != syllables)
      wrong << QString("%1: spoken as %2 (syllable %3 of %4)")
                   .arg(word, phonemes.join(QString()))
                   .arg(spoken)
                   .arg(vowels);
  }
  QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));
}

// The program's own players (SDL_mixer, its synthesiser with the TimGM6mb font, no audio device)
// must accept every tune and every word: a file they reject would be silent in the program.
void TestDataSound::programPlaysMusicAndWords() {
  auto music = platform::createMediaPlayer(platform::MediaPlayer::Kind::Music);
  for (const char* name : kTunes) {
    music->setFileName(geluid(QString::fromLatin1(name)));
    music->play();
    // The tune loads in the background: waiting first, then playing.
    QTRY_VERIFY2_WITH_TIMEOUT(music->playState() == platform::MediaPlayer::kPlaying, name, 30000);
    music->stop();
  }
  auto words = platform::createMediaPlayer(platform::MediaPlayer::Kind::Words);
  for (const SpokenTable& t : kSpoken) {
    for (const char* word : t.words) {
      words->setFileName(geluid(plain(word) + ".mp3"));
      words->play();
      QVERIFY2(words->playState() == platform::MediaPlayer::kPlaying, word);
      words->stop();
    }
  }
}

QTEST_GUILESS_MAIN(TestDataSound)
#include "test_data_sound.moc"

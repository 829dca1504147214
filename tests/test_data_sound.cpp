// The shipped sound content: effects, music, spoken words and the dictation lists.
#include <QFile>
#include <QTest>
#include <QtEndian>

#include "platform/Sound.h"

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

}  // namespace

class TestDataSound : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void soundEffect_data();
  void soundEffect();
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

QTEST_GUILESS_MAIN(TestDataSound)
#include "test_data_sound.moc"

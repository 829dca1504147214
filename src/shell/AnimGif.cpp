#include "shell/AnimGif.h"

#include <QPointer>
#include <algorithm>
#include <optional>

#include "platform/DataFile.h"
#include "platform/ImageBox.h"
#include "platform/MessageBox.h"
#include "platform/Paths.h"
#include "platform/Picture.h"
#include "platform/Screen.h"

namespace animgif {
namespace {

const QByteArray kGrens("\x00\x21\xF9", 3);
constexpr int kMaxFrames = 32767;

int woord(const QByteArray& b, int i) {
  return int(quint8(b[i])) | (int(quint8(b[i + 1])) << 8);
}

// Builds frame `n` from its body; false when the body is too short for its fields.
bool maakFrame(const QByteArray& body, int n, Frame& f) {
  if (body.size() < (n == 1 ? 5 : 12)) return false;
  f.body = body;
  f.vertraging = 10 * woord(body, 3);
  if (n > 1) {
    f.links = woord(body, 8);
    f.boven = woord(body, 10);
  }
  return true;
}

void melden(QWidget* venster, const QString& tekst) {
  platform::msgBox(venster, QStringLiteral("KwispelBol"), tekst, platform::MsgIcon::Critical,
                   platform::MsgButtons::Ok);
}

}  // namespace

Snede snijden(const QByteArray& bytes) {
  Snede s;
  const qsizetype lengte = bytes.size();
  const qsizetype b1 = bytes.indexOf(kGrens);
  if (b1 < 0 || !bytes.left(b1 + 2).startsWith("GIF")) {
    s.uitkomst = Uitkomst::GeenGif;
    return s;
  }
  s.kop = bytes.left(b1 + 2);
  qsizetype start = b1 + 3;
  int n = 0;
  auto fout = [&s](int nummer) {
    s.uitkomst = Uitkomst::Fout;
    s.foutNummer = nummer;
    return s;
  };
  for (;;) {
    if (n == kMaxFrames) return fout(kFoutTeVeel);
    ++n;
    const qsizetype b = bytes.indexOf(kGrens, start);
    if (b < 0) break;
    Frame f;
    if (!maakFrame(bytes.mid(start - 1, b - start + 3), n, f)) return fout(kFoutKort);
    s.frames.push_back(std::move(f));
    start = b + 3;
  }
  if (start + 1 < lengte) {
    Frame f;
    if (!maakFrame(bytes.mid(start - 1, lengte - start - 1), n, f)) return fout(kFoutKort);
    s.frames.push_back(std::move(f));
  }
  // A boundary in the very last bytes alone gives no picture: that is no success.
  if (s.frames.empty()) return fout(kFoutGeenFrame);
  s.uitkomst = Uitkomst::Goed;
  return s;
}

bool laden(const QString& bestand, ImageArray& beelden, int& laatsteBeeld) {
  QPointer<ImageBox> eerste = beelden.first();
  if (!eerste) return false;
  QPointer<QWidget> venster = eerste->window();
  using platform::datafile::Refusal;
  Refusal waarom = Refusal::Missing;
  std::optional<QByteArray> gelezen;
  if (!bestand.isEmpty())
    gelezen = platform::datafile::read(paths::fromData(bestand), platform::datafile::kMaxPicture, &waarom);
  // A pipe, a device or a file too large for a picture is no picture file.
  if (!gelezen && waarom != Refusal::Unreadable) {
    melden(venster, QStringLiteral("File ") + bestand + QStringLiteral(" not found"));
    return false;
  }
  beelden.unloadAllButFirst();
  if (!gelezen) {
    melden(venster, QStringLiteral("Error No. %1 when reading file").arg(kFoutLezen));
    return false;
  }
  QByteArray bytes = std::move(*gelezen);

  Snede snede = snijden(bytes);
  bytes.clear();
  if (snede.uitkomst == Uitkomst::GeenGif) {
    melden(venster, QStringLiteral("This file is not a *.gif file"));
    return false;
  }
  int foutNummer = snede.uitkomst == Uitkomst::Fout ? snede.foutNummer : 0;
  qint64 pixels = 0;
  qint64 gedecodeerd = 0;
  for (size_t k = 0; k < snede.frames.size(); ++k) {
    const Frame& frame = snede.frames[k];
    ImageElement* element = beelden.at(0);
    if (k > 0) {
      element = beelden.load();
      element->move(eerste->x() + frame.links, eerste->y() + frame.boven);
    }
    element->setTag(QString::number(frame.vertraging));
    const QByteArray frameBestand = snede.bestand(k);
    // Measured before it is decoded: past the budget the frame is not decoded at all.
    const QSize canvas = Picture::declaredSize(frameBestand);
    const qint64 canvasPixels = qint64(canvas.width()) * canvas.height();
    gedecodeerd += frameBestand.size();
    if (canvas.isValid() && (canvasPixels > kMaxPicturePixels || pixels + canvasPixels > kMaxPixels ||
                             gedecodeerd > kMaxDecodedBytes)) {
      foutNummer = kFoutGeheugen;
      break;
    }
    Picture beeld = Picture::fromData(frameBestand);
    if (beeld.isNull()) {
      foutNummer = kFoutBeeld;
      break;
    }
    pixels += std::max(canvasPixels, qint64(beeld.size().width()) * beeld.size().height());
    // Shown stretched to element 0's place: a larger frame is shrunk there once
    // rather than at every paint.
    const QSize plek = eerste->size();
    if (eerste->stretch() && !plek.isEmpty() &&
        qint64(beeld.size().width()) * beeld.size().height() > qint64(plek.width()) * plek.height())
      beeld = Picture::fromImage(beeld.toImage(plek));
    element->setPicture(beeld);
    // Keeps the window painted while a long animation loads; no input gets in.
    platform::letPaintAndTimersRun();
    if (!eerste || !venster) return false;  // the window went away: the array is gone too
  }
  if (foutNummer != 0) {
    melden(venster, QStringLiteral("Error No. %1 when reading file").arg(foutNummer));
    return false;
  }
  laatsteBeeld = beelden.count() - 1;
  return true;
}

}  // namespace animgif

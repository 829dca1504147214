/*
 * Builds the closing window: a stretched picture, a "thanks" label with the player's name beside
 * it, a farewell text, and a 3500 ms timer that calls back into Programma. The constructor lays
 * everything out; laden() loads the picture afterwards, and setNaam() fills in the name and
 * resizes its label.
 */
#include "shell/Einde.h"

#include <QLabel>
#include <QPainter>
#include <QRegularExpression>

#include "platform/ImageBox.h"
#include "platform/Paths.h"
#include "platform/Style.h"
#include "platform/Twips.h"
#include "platform/VbTimer.h"
#include "shell/Programma.h"

namespace shell {
namespace {
// The farewell label: its caption separates the sentences with runs of spaces,
// which put each sentence on a line of its own whatever the font's metrics.
class Afscheid : public QLabel {
 public:
  using QLabel::QLabel;

  QString regels() const {
    // Each run of two or more spaces becomes a line break; SkipEmptyParts drops runs at either
    // end.
    return text().split(QRegularExpression(QStringLiteral(" {2,}")), Qt::SkipEmptyParts).join('\n');
  }
  // The design height holds the four lines only to their baseline; the last
  // line's descenders need the rest (the window has room below).
  void hoogGenoeg() {
    // It measures within four times the current height so that the measurement itself is not
    // clipped, and it only ever grows the label, leaving a 2-pixel margin.
    const QRect nodig = fontMetrics().boundingRect(QRect(0, 0, width(), 4 * height()),
                                                   int(alignment()) | Qt::TextWordWrap, regels());
    if (nodig.bottom() + 2 > height()) resize(width(), nodig.bottom() + 2);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setFont(font());
    p.setPen(palette().color(QPalette::WindowText));
    // It paints the split lines rather than QLabel's own text, so the line breaks come from the
    // space runs.
    p.drawText(rect(), int(alignment()) | Qt::TextWordWrap, regels());
  }
};
}  // namespace

Einde::Einde(Programma& programma)
    : Venster(QStringLiteral("frmEinde"), QStringLiteral("  KWISPEL-BOL"), true) {
  imgEinde_ = new ImageBox(this, QStringLiteral("imgEinde"));
  imgEinde_->setStretch(true);
  tw::place(imgEinde_, 3000, 120, 5415, 5535);

  const QColor donkerblauw(0, 0, 0xC0);
  const QFont groot = style::arial(20.25, true);
  label(this, QStringLiteral("Label2"), QStringLiteral("Bedankt,"), 3960, 5760, 1815, 495,
        donkerblauw, groot);
  // The zero size is set by setNaam's adjustSize once the name is known.
  lblNaam_ = label(this, QStringLiteral("lblNaam"), QStringLiteral("vriendje"), 5880, 5760, 0, 0,
                   QColor(0xFF, 0, 0), groot, Qt::AlignCenter);
  auto* afscheid = new Afscheid(this);
  afscheid->setObjectName(QStringLiteral("Label1"));
  afscheid->setTextFormat(Qt::PlainText);
  afscheid->setWordWrap(true);
  afscheid->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  afscheid->setFont(style::arial(15.75, true));
  style::setColour(afscheid, QPalette::WindowText, donkerblauw);
  afscheid->setText(
      QStringLiteral("Vond je het de moeite waard ?                  Fijn zo !                "
                     "Bedankt voor je moeite en ...          tot een volgende keer !"));
  tw::place(afscheid, 3960, 6360, 4815, 1455);
  // This must follow setFont, setText and place, because it measures with all three.
  afscheid->hoogGenoeg();

  timer_ = new VbTimer(this, 3500, true);
  timer_->setObjectName(QStringLiteral("Timer1"));
  // Programma is captured by reference and must outlive this window's timer.
  connect(timer_, &VbTimer::Timer, this, [&programma] { programma.eindeVerlopen(); });
}

void Einde::laden() {
  imgEinde_->setPicture(Picture::load(paths::underProgram(QStringLiteral("Beeld/barbeque.gif"))));
}

void Einde::setNaam(const QString& naam) {
  lblNaam_->setText(naam);
  // The label takes the width of the new name; because it is centred, the name sits in the middle
  // of that width.
  lblNaam_->adjustSize();
}

}  // namespace shell

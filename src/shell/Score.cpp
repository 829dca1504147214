/*
 * Builds the scoreboard window: eight exercise rows against columns A to D, with one frameless
 * text box per exercise variant, named txt1 to txt23 row by row, and navy grid lines drawn over
 * the grey ground. Text reaches a slot only through schrijven. laden loads the picture into the
 * image box. The "Sluiten" button and the Enter key both end in Programma::scoreSluiten.
 */
#include "shell/Score.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include "platform/ImageBox.h"
#include "platform/Paths.h"
#include "platform/SingleClick.h"
#include "platform/Style.h"
#include "platform/Twips.h"
#include "shell/Programma.h"

namespace shell {
namespace {
const QColor kNavy(0, 0, 0x80);
// Column lefts and row tops in twips, 840 and 600 apart; the grid lines in paintEvent lie 120
// twips left of and above each of them.
constexpr int kKolommen[4] = {5640, 6480, 7320, 8160};
constexpr int kRijen[8] = {2280, 2880, 3480, 4080, 4680, 5280, 5880, 6480};
// Variants per exercise: row 6 has a column D, row 8 only column A.
constexpr int kVarianten[8] = {3, 3, 3, 3, 3, 4, 3, 1};
}  // namespace

Score::Score(Programma& programma)
    : Venster(QStringLiteral("frmScore"), QStringLiteral("  KWISPEL-BOL - HET SCOREBORD"), false) {
  const QFont groot = style::arial(18, true);
  label(this, QStringLiteral("Label14"), QStringLiteral("Je behaalde deze resultaten :"), 4560, 600,
        5175, 495, QColor(0xFF, 0, 0), style::arial(18, true, false, true));
  const char* const kolomNamen[4] = {"Label11", "Label12", "Label13", "Label15"};
  for (int k = 0; k < 4; ++k)
    label(this, QString::fromLatin1(kolomNamen[k]), QString(QChar('A' + k)), kKolommen[k], 1680, 615,
          495, kNavy, groot, Qt::AlignHCenter | Qt::AlignTop);

  const QFont slotFont = style::arial(20.25, true);
  int slot = 0;
  for (int r = 0; r < 8; ++r) {
    label(this, QStringLiteral("Label%1").arg(r + 1), QStringLiteral("KWISPELBOL  %1").arg(r + 1),
          1800, kRijen[r], 3495, 495, kNavy, groot);
    for (int k = 0; k < kVarianten[r]; ++k) {
      // Slots are numbered row by row: row 1 gets txt1 to txt3, row 6 gets txt16 to txt19 with its
      // column D, and row 8 gets only txt23.
      ++slot;
      // Only txt7, row 3 column A, is 465 twips high; every other slot is 405.
      QLineEdit* t = textBox(this, QStringLiteral("txt%1").arg(slot), QStringLiteral("-"),
                             kKolommen[k], kRijen[r], 615, slot == 7 ? 465 : 405, style::kGrey,
                             QColor(0x80, 0, 0), slotFont);
      t->setFrame(false);
      t->setAlignment(Qt::AlignCenter);
    }
  }

  imgMenu2_ = new ImageBox(this, QStringLiteral("imgMenu2"));
  imgMenu2_->setStretch(true);
  tw::place(imgMenu2_, 9000, 2160, 2580, 4995);

  cmdSluiten_ = button(this, QStringLiteral("cmdSluiten"), QStringLiteral("Sluiten"), 5400, 7560, 1695,
                       720, style::arial(20.25));
  cmdSluiten_->setStyleSheet(style::flatButton(QStringLiteral("#C0C0FF")));
  cmdSluiten_->setDefault(true);
  platform::guardSpotAfterClick(cmdSluiten_);  // it shows the end window
  // The lambda holds programma by reference, so the Programma must outlive this window.
  connect(cmdSluiten_, &QPushButton::clicked, this, [&programma] { programma.scoreSluiten(); });
}

void Score::laden() {
  imgMenu2_->setPicture(Picture::load(paths::underProgram(QStringLiteral("Beeld/boertje.gif"))));
}

bool Score::schrijven(const QString& slot, const QString& tekst) {
  auto* t = findChild<QLineEdit*>(slot, Qt::FindDirectChildrenOnly);
  // With an empty name, findChild matches any line edit, so the "txt" prefix check is what turns
  // that into false.
  if (!t || !slot.startsWith(QLatin1String("txt"))) return false;
  t->setText(tekst);
  return true;
}

void Score::keyPressEvent(QKeyEvent* e) {
  // "Sluiten" is the default button: Enter clicks it wherever the focus is.
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    // click() emits clicked, so Enter takes the same path to scoreSluiten as the mouse.
    cmdSluiten_->click();
    return;
  }
  Venster::keyPressEvent(e);
}

void Score::paintEvent(QPaintEvent* e) {
  // The base paints first so the lines lie on top of it.
  Venster::paintEvent(e);
  QPainter p(this);
  p.setPen(QPen(kNavy, 3));
  auto lijn = [&p](int x1, int y1, int x2, int y2) {
    p.drawLine(tw::px(x1), tw::px(y1), tw::px(x2), tw::px(y2));
  };
  // Vertical lines left of columns A to D plus the right edge at 8880, from the header row down to
  // the last row.
  for (int x : {5520, 6360, 7200, 8040, 8880}) lijn(x, 1560, x, 6960);
  lijn(1560, 2160, 1560, 6960);
  lijn(5520, 1560, 8880, 1560);
  for (int y : {2160, 2760, 3360, 3960, 4560, 5160, 5760, 6360, 6960}) lijn(1560, y, 8880, y);
}

}  // namespace shell

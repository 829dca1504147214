/*
 * Builds the agreement window: the maker's logo, contact labels, a read-only scrolling text filled
 * from the bundled agreement resource, and one button. That button shows the menu again through
 * Programma, then hides this window and schedules its deletion, so each accepted agreement costs
 * one window. The constructor keeps a reference to Programma inside that button's handler, so
 * Programma must outlive the window.
 */
#include "shell/Gebruik.h"

#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "platform/ImageBox.h"
#include "platform/SingleClick.h"
#include "platform/Style.h"
#include "platform/Twips.h"
#include "shell/Programma.h"

namespace shell {

// Reads the whole resource as UTF-8; when the resource cannot be opened the result is an empty
// string, and the text box simply stays blank.
QString Gebruik::overeenkomst() {
  QFile f(QStringLiteral(":/gebruik.txt"));
  if (!f.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(f.readAll());
}

Gebruik::Gebruik(Programma& programma)
    : Venster(QStringLiteral("frmGebruik"),
              QStringLiteral("   LUMAVO - Uw partner in educatieve software"), true) {
  auto* logo = new ImageBox(this, QStringLiteral("imgLumavo"));
  logo->setStretch(true);
  tw::place(logo, 360, 240, 3240, 2220);
  logo->setPicture(Picture::load(QStringLiteral(":/logo.gif")));

  const QColor blauw(0, 0, 0xFF);
  const QFont f12 = style::arial(12, true);
  label(this, QStringLiteral("lblEmail"), QStringLiteral("E-mail : "), 3840, 240, 1095, 375, blauw,
        f12);
  label(this, QStringLiteral("Label6"), QStringLiteral("lumavo@example.org"), 5760, 240, 3255, 375,
        blauw, f12);
  label(this, QStringLiteral("lblWebsite"), QStringLiteral("Website : "), 3840, 1680, 1455, 375,
        blauw, f12);
  label(this, QStringLiteral("Label5"), QStringLiteral("www.example.org/lumavo"), 5760,
        1680, 3735, 375, blauw, f12);
  label(this, QStringLiteral("lblGebruik"), QStringLiteral("GEBRUIKSOVEREENKOMST"), 360, 2760, 4455,
        495, QColor(0xFF, 0, 0), style::arial(14.25, true, false, true));

  auto* tekst = new QPlainTextEdit(this);
  tekst->setObjectName(QStringLiteral("Text2"));
  tekst->setReadOnly(true);
  tekst->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  tekst->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  tekst->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  style::setColour(tekst, QPalette::Base, style::kLightYellow);
  tw::place(tekst, 360, 3360, 11535, 3735);
  QString inhoud = overeenkomst();
  // Windows line ends are turned into single newlines before the text is shown.
  inhoud.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  tekst->setPlainText(inhoud);

  QPushButton* sluit = button(this, QStringLiteral("cmdSluit"),
                              // The caption wraps onto two lines, as it does on the old button.
                              QStringLiteral("Ik heb de overeenkomst gelezen\nen ga &akkoord"), 4680,
                              7440, 3375, 615, style::arial(9.75, true));
  platform::guardSpotAfterClick(sluit);  // it shows the menu
  // The menu is shown before this window hides and goes, so the two never stand on screen at once.
  // Deletion is deferred because this runs inside the button's own signal.
  connect(sluit, &QPushButton::clicked, this, [this, &programma] {
    programma.toonVenster(QStringLiteral("frmMenu"));
    hide();
    deleteLater();
  });
}

}  // namespace shell

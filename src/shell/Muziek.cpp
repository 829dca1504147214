/*
 * Background music for the menu's player: maps tune numbers 1 to 7 to MIDI files under Geluid in
 * the current directory, starts the fixed start tune, toggles playback, and switches to the number
 * read from the music panel's text.
 */
#include "shell/Muziek.h"

#include "platform/MediaPlayer.h"
#include "platform/Paths.h"

namespace muziek {

QString deuntje(int nummer) {
  static const char* const kBestanden[] = {"wilucome.mid",  "ballet.mid",      "highreel.mid",
                                           "furelise2.mid", "duits.mid",       "singingrain.mid",
                                           "pipeswed.mid"};
  // Index nummer - 1 into the seven files; 0, 8 or any negative number gives an empty name.
  if (nummer < 1 || nummer > 7) return {};
  return QString::fromLatin1(kBestanden[nummer - 1]);
}

QString pad(const QString& bestand) {
  return paths::underCurrent(QStringLiteral("Geluid/") + bestand);
}

void MuziekStarten(platform::MediaPlayer& speler) {
  speler.setFileName(pad(QStringLiteral("pipeswed.mid")));
  speler.play();
}

void MuziekAanUit(platform::MediaPlayer& speler) {
  if (speler.playState() == platform::MediaPlayer::kPlaying) {
    speler.stop();
    return;
  }
  if (speler.playState() == platform::MediaPlayer::kStopped) speler.play();
}

namespace {
// The numeric value of a text as the old Val() read it: leading digits, else 0.
int val(const QString& tekst) {
  // Examples: "  12abc" gives 12, "-3" gives -3, "abc" or a lone "+" gives 0, and digits too many
  // for an int fail toInt and also give 0.
  const QString t = tekst.trimmed();
  int i = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  while (i < t.size() && t[i].isDigit()) ++i;
  bool ok = false;
  const int v = t.left(i).toInt(&ok);
  return ok ? v : 0;
}
}  // namespace

void MuziekKiezen(platform::MediaPlayer& speler, const QString& txtMuziek) {
  speler.stop();
  const int nummer = val(txtMuziek);
  // The file is set only for 1 to 7. Any other number, such as 9, restarts the file already
  // loaded.
  for (int k = 1; k <= 7; ++k)
    if (nummer == k) speler.setFileName(pad(deuntje(k)));
  speler.play();
}

}  // namespace muziek

/*
 * Holds the spoken word tables of the three dictation variants: twenty words for level 1 and
 * twenty for the other levels, each table in list order. A word is looked up by variant, level and
 * line number, turned into the path of its sound file and handed to a media player.
 */
#include "exercises/ex3/GesprokenWoorden.h"

#include "platform/MediaPlayer.h"
#include "platform/Paths.h"

#include <algorithm>

namespace ex3 {
namespace {
const GesprokenWoorden kTabellen[3] = {
    {// 3A
     {"lamp", "muts", "kers", "wolk", "pink", "jurk", "slot", "berg", "hark", "melk",
      "ring", "stok", "bank", "fles", "kist", "lach", "verf", "bord", "slak", "bril"},
     {"soep", "riem", "duim", "fout", "twee", "boek", "deur", "kaas", "hoed", "drie",
      "voet", "raam", "muis", "poot", "vuur", "haan", "duif", "tien", "veer", "boer"}},
    {// 3B
     {"nacht", "strik", "merel", "plank", "paars", "asbak", "zwart", "brood", "anker", "speld",
      "maart", "storm", "paard", "krant", "lente", "schip", "beter", "kring", "markt", "wafel"},
     {"brief", "vuist", "dorst", "barst", "groen", "fiets", "bruin", "lepel", "ajuin", "helft",
      "trein", "april", "druif", "clown", "stoel", "friet", "broek", "blauw", "fluit", "straf"}},
    {// 3C
     {"tomaat", "citroen", "zwemles", "zondag", "reiger", "ijsbeer", "trommel", "zwaard",
      "varken", "tijger", "oktober", "gedrag", "schoen", "cirkel", "gitaar", "raampje",
      "olifant", "schaats", "cactus", "herfst"},
     {"kapstok", "gordijn", "klimrek", "goudvis", "gedicht", "theepot", "monster", "bergtop",
      "afstand", "vreugde", "kauwgom", "zakdoek", "bedrijf", "voetbal", "zakgeld", "rijkdom",
      "gebruik", "tuinpad", "vuilnis", "gesprek"}},
};
}  // namespace

const GesprokenWoorden& gesprokenWoorden(int variant) {
  // Out-of-range variants are clamped: 5 gives the 3C tables and −1 gives the 3A tables.
  return kTabellen[std::clamp(variant, 0, 2)];
}

QString woordVoor(const GesprokenWoorden& tabel, int niveau, int lijnNummer) {
  if (lijnNummer < 1 || lijnNummer > 20) return {};
  const WoordTabel& lijst = niveau == 1 ? tabel.niveau1 : tabel.niveau2;
  return QString::fromLatin1(lijst[size_t(lijnNummer - 1)]);
}

QString woordPad(const QString& woord) {
  // For example, "duim" becomes Geluid/duim.mp3 under the current folder.
  return paths::underCurrent("Geluid/" + woord + ".mp3");
}

void SpeelWoord(platform::MediaPlayer& speler, const GesprokenWoorden& tabel, int niveau,
                int lijnNummer) {
  const QString woord = woordVoor(tabel, niveau, lijnNummer);
  // On an empty word the player keeps its previous file name but is still told to play.
  if (!woord.isEmpty()) speler.setFileName(woordPad(woord));
  speler.play();
}

}  // namespace ex3

#pragma once
// The spoken words of the dictation windows: per window two fixed tables of 20
// entries (level 1 and level 2); entry k is spoken for line k of the word list
// and names the file Geluid/<entry>.mp3 under the current directory.
#include <QString>
#include <array>

namespace platform {
class MediaPlayer;
}

namespace ex3 {

using WoordTabel = std::array<const char*, 20>;

struct GesprokenWoorden {
  WoordTabel niveau1;
  WoordTabel niveau2;
};

// The tables of 3A, 3B and 3C (variant 0, 1, 2).
const GesprokenWoorden& gesprokenWoorden(int variant);

// The entry for a level (1 selects level 1, any other value level 2) and a
// 1-based line; empty outside 1 to 20.
QString woordVoor(const GesprokenWoorden& tabel, int niveau, int lijnNummer);

// The path that is spoken for an entry.
QString woordPad(const QString& woord);

// Sets the player's file to the entry of that level and line and plays it. A
// line outside 1 to 20 sets no file, so the player plays again what it holds.
void SpeelWoord(platform::MediaPlayer& speler, const GesprokenWoorden& tabel, int niveau,
                int lijnNummer);

}  // namespace ex3

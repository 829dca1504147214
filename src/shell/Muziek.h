#pragma once
// Background music on the menu's media player: the start tune, the on/off
// switch and the tune chosen in the music panel.
#include <QString>

namespace platform {
class MediaPlayer;
}

namespace muziek {

// The file of tune 1 ... 7; empty for any other number.
QString deuntje(int nummer);
// Full path of a tune file: Geluid under the current directory.
QString pad(const QString& bestand);

void MuziekStarten(platform::MediaPlayer& speler);
// Stops when playing (2), plays when stopped (0), does nothing in any other state.
void MuziekAanUit(platform::MediaPlayer& speler);
// Stops, sets the file of the tune number held in `txtMuziek`, plays.
void MuziekKiezen(platform::MediaPlayer& speler, const QString& txtMuziek);

}  // namespace muziek

#pragma once
// The one SDL_mixer device of the program. It opens on the first sound, not at
// start-up, and closes again after a quiet spell so an idle program mixes nothing.
#include <QByteArray>
#include <QString>

struct Mix_Chunk;

namespace audio {

constexpr int kEffectChannel = 0;
constexpr int kWordChannel = 1;

// Opens the device if needed; false when there is no usable audio device.
bool ensureOpen();
bool isOpen();
// Marks the device as in use, so the idle close waits again.
void touch();
// Closes the device now (music halted, channels stopped).
void close();

// The soundfont used for MIDI.
QString soundFontPath();

}  // namespace audio

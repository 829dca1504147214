#pragma once
// sndPlaySoundA with SND_MEMORY and without SND_ASYNC: plays an in-memory WAV
// image and returns when it has ended. An empty or unreadable buffer plays nothing.
#include <QByteArray>
#include <functional>

namespace platform {

void sndPlaySound(const QByteArray& wav);

// Tests install a recorder; an empty handler restores the real player.
using SoundHandler = std::function<void(const QByteArray& wav)>;
void setSoundHandler(SoundHandler handler);

// Playing time of a WAV image in ms (0 when it is not a WAV we can read).
int wavDurationMs(const QByteArray& wav);

// The image with a data chunk that claims more bytes than the image holds cut
// to what is there (and the RIFF size to match), so it plays the sound it has;
// any other image comes back as it is.
QByteArray wavWithinFile(const QByteArray& wav);

}  // namespace platform

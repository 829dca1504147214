#pragma once
// The one SDL_mixer device of the program. It opens on the first sound, not at
// start-up, and closes again after a quiet spell so an idle program mixes nothing.
// The interface thread never waits on the audio thread for a state: channel and
// music states are flags the audio thread sets.
#include <QByteArray>
#include <QString>

struct Mix_Chunk;
namespace synth {
struct Tune;
}

namespace audio {

constexpr int kEffectChannel = 0;
constexpr int kWordChannel = 1;

// Opens the device if needed; false when there is no usable audio device.
bool ensureOpen();
bool isOpen();
// Marks the device as in use, so the idle close waits again.
void touch();
// Closes the device now (music and channels stopped).
void close();
// Frames per second of the open device (0 when closed).
int outputRate();

// Decodes a WAV or MP3 image; nullptr when it is not one. A WAV whose header
// claims more data than the image holds is read as far as it goes.
Mix_Chunk* loadChunk(const QByteArray& bytes);
void freeChunk(Mix_Chunk* chunk);
int chunkMs(const Mix_Chunk* chunk);
bool playChunk(int channel, Mix_Chunk* chunk);
void haltChannel(int channel);
bool channelBusy(int channel);

// Hands a prepared tune to the music stream (nullptr: silence); the stream owns
// it from here and frees the previous one once the audio thread has let go.
void setMusic(synth::Tune* tune);
bool musicPlaying();

}  // namespace audio

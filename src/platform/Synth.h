#pragma once
// Background music: a MIDI tune rendered straight into the mixer's music
// stream by a small SoundFont synthesiser of our own. A tune is made ready off
// the interface thread (checked, its events timed, only the samples its notes
// reach read from the soundfont); after that the audio thread renders it and
// nobody waits on anybody.
#include <QByteArray>
#include <QString>
#include <cstdint>

namespace synth {

struct Tune;

// Checks and prepares a tune for the given output rate; nullptr when the bytes
// are not a sound tune or there is no usable soundfont (empty `font`: the
// system's). Any thread.
Tune* prepare(const QByteArray& smf, int sampleRate, bool repeat, const QString& font = {});
// Any thread, but never while the audio thread may be rendering it.
void destroy(Tune* tune);

// Audio thread: fills `frames` frames of interleaved 16-bit samples.
void render(Tune* tune, std::int16_t* out, int frames, int channels);
// True once a tune that does not repeat has played to its end. Any thread.
bool finished(const Tune* tune);

}  // namespace synth

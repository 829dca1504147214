#pragma once
// What every part of the synthesiser counts in.

namespace synth {

// The tune is rendered in blocks of this many frames, whatever the caller
// asks for; envelopes, LFOs and pitch move once a block (and at events), and
// the room works through at most a block at a time.
constexpr int kBlock = 64;
constexpr double kPi = 3.14159265358979323846;

}  // namespace synth

#pragma once
// The part of a SoundFont 2 file one tune needs: the presets it selects, their
// instruments, and the sample data of only those zones its notes can sound.
// A General MIDI font holds megabytes of samples; a tune touches a few hundred
// kilobytes of them. Every index and offset in the file is checked, so a
// damaged font gives fewer instruments, never a read outside it.
#include <QString>
#include <array>
#include <bitset>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Midi.h"

namespace soundfont {

// Generator numbers of the format that the synthesiser reads.
enum Gen : int {
  kStartOffset = 0, kEndOffset = 1, kLoopStartOffset = 2, kLoopEndOffset = 3, kStartCoarse = 4,
  kModLfoToPitch = 5, kVibLfoToPitch = 6, kModEnvToPitch = 7, kFilterFc = 8, kFilterQ = 9,
  kModLfoToFilterFc = 10, kModEnvToFilterFc = 11, kEndCoarse = 12, kModLfoToVolume = 13,
  kReverbSend = 16, kPan = 17, kModLfoDelay = 21, kModLfoFreq = 22, kVibLfoDelay = 23, kVibLfoFreq = 24,
  kModEnvDelay = 25, kModEnvAttack = 26, kModEnvHold = 27, kModEnvDecay = 28, kModEnvSustain = 29,
  kModEnvRelease = 30, kKeyToModEnvHold = 31, kKeyToModEnvDecay = 32, kVolEnvDelay = 33,
  kVolEnvAttack = 34, kVolEnvHold = 35, kVolEnvDecay = 36, kVolEnvSustain = 37, kVolEnvRelease = 38,
  kKeyToVolEnvHold = 39, kKeyToVolEnvDecay = 40, kInstrument = 41, kKeyRange = 43, kVelRange = 44,
  kLoopStartCoarse = 45, kKeynum = 46, kVelocity = 47, kAttenuation = 48, kLoopEndCoarse = 50,
  kCoarseTune = 51, kFineTune = 52, kSampleId = 53, kSampleModes = 54, kScaleTuning = 56,
  kExclusiveClass = 57, kRootKey = 58,
  kPitch = 59,  // not in files: where the pitch wheel's modulator adds its cents
  kGenCount = 60
};

// A generator's value when no zone sets it.
std::int16_t defaultValue(int gen);

struct Modulator {
  std::uint16_t src = 0, dest = 0;
  std::int16_t amount = 0;
  std::uint16_t amountSrc = 0, transform = 0;
  bool sameAs(const Modulator& o) const {
    return src == o.src && dest == o.dest && amountSrc == o.amountSrc && transform == o.transform;
  }
};

struct Zone {
  std::array<std::int16_t, kGenCount> gen{};
  std::bitset<kGenCount> has;
  std::vector<Modulator> mods;
  std::uint8_t loKey = 0, hiKey = 127, loVel = 0, hiVel = 127;
  int link = -1;  // an instrument (preset zones) or a sample (instrument zones) of the Font
  bool covers(int key, int vel) const { return key >= loKey && key <= hiKey && vel >= loVel && vel <= hiVel; }
};

struct Sample {
  std::vector<std::int16_t> pcm;  // empty when no note of the tune reaches it
  std::uint32_t loopStart = 0, loopEnd = 0;  // in pcm; loopEnd <= loopStart: no loop
  int rate = 44100;
  int rootKey = 60;
  int correction = 0;  // cents
};

struct Instrument {
  std::vector<Zone> zones;
};

struct Preset {
  midi::Preset id;
  std::vector<Zone> zones;
};

struct Font {
  std::vector<Preset> presets;
  std::vector<Instrument> instruments;
  std::vector<Sample> samples;
  // The preset for a bank and program, falling back as General MIDI players do:
  // a missing bank to bank 0, a missing kit to the standard kit.
  const Preset* find(midi::Preset p) const;
  std::size_t sampleBytes() const;
};

// A key that sounds on an instrument somewhere in a tune.
struct Use {
  midi::Preset preset;
  int key = 60;
};

// nullptr when the file is not a soundfont this reader understands or holds
// none of the presets used.
std::shared_ptr<const Font> load(const QString& path, const std::vector<Use>& uses);

// The General MIDI soundfont of the system; empty when there is none.
QString defaultPath();

}  // namespace soundfont

#pragma once
// A strict reader of Standard MIDI Files that only looks: it decides whether a
// tune may go to the synthesiser at all, so a damaged file gives silence. It
// needs nothing but the bytes, so it runs on any thread.
#include <compare>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace midi {

// An instrument a tune selects: bank 128 is the percussion kit of channel 10.
struct Preset {
  int bank = 0;
  int program = 0;
  auto operator<=>(const Preset&) const = default;
};

struct Check {
  bool ok = false;
  const char* why = "";         // in English, for the developer; empty when ok
  int tracks = 0;               // track chunks read
  std::vector<Preset> presets;  // the instruments notes sound on, in order, each once
  std::uint16_t noteChannels = 0;  // bit n: channel n plays notes
};

// Tunes are a few kB; anything beyond this is not a tune.
constexpr std::size_t kMaxBytes = 4u << 20;

// Header, every chunk inside the file, as many track chunks as the header names,
// and every event of every track readable up to its end-of-track event.
Check check(const std::uint8_t* data, std::size_t size);

}  // namespace midi

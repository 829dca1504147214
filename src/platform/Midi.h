#pragma once
// The one reader of Standard MIDI Files, and strict: it decides whether a
// tune may go to the synthesiser at all, so a damaged file gives silence, and
// hands the synthesiser the events of a sound one. It needs nothing but the
// bytes, so it runs on any thread.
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

// A channel event, or (status 0xFF) a tempo change, at its tick.
struct Event {
  std::uint64_t tick = 0;
  std::uint32_t tempo = 0;  // microseconds per quarter note, for a tempo change
  std::uint8_t status = 0, a = 0, b = 0;
};

struct Check {
  bool ok = false;
  const char* why = "";         // in English, for the developer; empty when ok
  int tracks = 0;               // track chunks read
  std::vector<Preset> presets;  // the instruments notes sound on, in order, each once
  std::uint16_t noteChannels = 0;  // bit n: channel n plays notes
  int division = 0;             // ticks a quarter note
  std::uint64_t endTick = 0;    // where the last track ends
};

// Tunes are a few kB; anything beyond this is not a tune.
constexpr std::size_t kMaxBytes = 4u << 20;

// Header, every chunk inside the file, as many track chunks as the header names,
// and every event of every track readable up to its end-of-track event. Given
// `events`, a sound tune's events go there, in time order (at one tick, the
// earlier track's first); a damaged one leaves it empty.
Check check(const std::uint8_t* data, std::size_t size, std::vector<Event>* events = nullptr);

}  // namespace midi

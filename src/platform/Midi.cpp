/*
 * Checks a standard MIDI file and gathers what playing it needs: the bank and program of each
 * preset that sounds, the channels with notes, the last track's end tick, and optionally a
 * time-ordered event list. check() validates the header, then walks the chunks and hands each MTrk
 * body to readTrack through a bounds-checked Reader. One Channels state is shared by all tracks,
 * so a bank or program set in one track carries into the next. Any failure returns ok false with a
 * reason and every gathered result cleared.
 */
#include "platform/Midi.h"

#include <algorithm>
#include <array>
#include <bitset>

namespace midi {
namespace {

std::uint32_t be32(const std::uint8_t* p) {
  return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}
std::uint16_t be16(const std::uint8_t* p) { return std::uint16_t(p[0] << 8 | p[1]); }

// Reads within [p, end); every read says whether it stayed inside.
struct Reader {
  const std::uint8_t* p;
  const std::uint8_t* end;
  bool byte(std::uint8_t& b) {
    if (p >= end) return false;
    b = *p++;
    return true;
  }
  // A variable-length quantity: at most four bytes, as the format allows.
  bool varlen(std::uint32_t& v) {
    v = 0;
    for (int i = 0; i < 4; ++i) {
      std::uint8_t b;
      if (!byte(b)) return false;
      v = v << 7 | (b & 0x7F);
      if (!(b & 0x80)) return true;
    }
    return false;
  }
  bool skip(std::uint32_t n) {
    // Comparing against the bytes left refuses a length past the end without forming a pointer
    // beyond it.
    if (std::size_t(end - p) < n) return false;
    p += n;
    return true;
  }
};

struct Channels {
  std::array<int, 16> bank{};
  std::array<Preset, 16> current;
  // Index is bank * 128 + program: banks 0 to 127 come from controller 0, and 128 is the
  // percussion kit.
  std::bitset<129 * 128> listed;  // by bank and program: a tune may name thousands
  Channels() {
    current.fill({0, 0});
    current[9] = {128, 0};  // the percussion channel starts on its kit
  }
};

// Each preset is listed once, in the order its first note sounds.
void addPreset(Check& c, Channels& ch, Preset p) {
  const std::size_t at = std::size_t(p.bank) * 128 + std::size_t(p.program);
  if (ch.listed.test(at)) return;
  ch.listed.set(at);
  c.presets.push_back(p);
}

const char* readTrack(Reader r, Check& c, Channels& ch, std::vector<Event>* events) {
  std::uint8_t running = 0;
  std::uint64_t tick = 0;
  for (;;) {
    std::uint32_t delta;
    if (!r.varlen(delta)) return "delta time runs past the track";
    tick += delta;
    std::uint8_t status;
    if (!r.byte(status)) return "event runs past the track";
    std::uint8_t first = 0;
    bool haveFirst = false;
    // Running status: a data byte reuses the last channel status, and that byte is already the
    // first data byte.
    if (status < 0x80) {
      if (!running) return "data byte without a status";
      first = status;
      haveFirst = true;
      status = running;
    }
    if (status == 0xFF) {
      // Meta and system exclusive events end running status, so a bare data byte after them fails.
      running = 0;
      std::uint8_t type;
      std::uint32_t len;
      if (!r.byte(type) || type >= 0x80) return "bad meta event";
      if (!r.varlen(len) || !r.skip(len)) return "meta event runs past the track";
      if (type == 0x51 && len != 3) return "bad tempo";
      if (type == 0x51 && events) {
        // The skip has already passed the three tempo bytes; they hold one 24-bit value.
        const std::uint8_t* p = r.p - 3;
        events->push_back({tick, std::uint32_t(p[0] << 16 | p[1] << 8 | p[2]), 0xFF, 0, 0});
      }
      if (type == 0x2F) {  // end of track; what follows is ignored
        c.endTick = std::max(c.endTick, tick);
        return nullptr;
      }
      continue;
    }
    if (status == 0xF0 || status == 0xF7) {
      running = 0;
      std::uint32_t len;
      if (!r.varlen(len) || !r.skip(len)) return "system exclusive runs past the track";
      continue;
    }
    if (status >= 0xF0) return "unknown event";
    running = status;
    const int kind = status >> 4, channel = status & 0x0F;
    // Program change and channel pressure carry one data byte; every other channel event carries
    // two.
    const int count = (kind == 0xC || kind == 0xD) ? 1 : 2;
    std::uint8_t d[2] = {0, 0};
    for (int i = 0; i < count; ++i) {
      if (i == 0 && haveFirst) {
        d[0] = first;
        continue;
      }
      if (!r.byte(d[i])) return "event runs past the track";
      if (d[i] >= 0x80) return "status byte where data was due";
    }
    if (events) events->push_back({tick, 0, status, d[0], d[1]});
    // Bank select only takes effect at the channel's next program change, and channel 9 always
    // uses bank 128.
    if (kind == 0xB && d[0] == 0) ch.bank[channel] = d[1];
    if (kind == 0xC) ch.current[channel] = {channel == 9 ? 128 : ch.bank[channel], d[0]};
    // A note-on with velocity 0 acts as a note-off, so it names no preset.
    if (kind == 0x9 && d[1] > 0) {
      addPreset(c, ch, ch.current[channel]);
      c.noteChannels |= std::uint16_t(1u << channel);
    }
  }
}

}  // namespace

Check check(const std::uint8_t* data, std::size_t size, std::vector<Event>* events) {
  Check c;
  if (events) events->clear();
  auto fail = [&](const char* why) {
    c.ok = false;
    c.why = why;
    c.presets.clear();
    c.noteChannels = 0;
    c.endTick = 0;
    if (events) events->clear();
    return c;
  };
  if (!data || size < 14) return fail("too short for a header");
  if (size > kMaxBytes) return fail("too large for a tune");
  const std::uint8_t* end = data + size;
  if (!std::equal(data, data + 4, "MThd")) return fail("no MIDI header");
  const std::uint32_t headLen = be32(data + 4);
  // The size is at least 14 here, so size - 8 cannot wrap.
  if (headLen < 6 || headLen > size - 8) return fail("bad header length");
  const int format = be16(data + 8), tracks = be16(data + 10), division = be16(data + 12);
  if (format > 2) return fail("unknown format");
  if (tracks == 0 || (format == 0 && tracks != 1)) return fail("bad number of tracks");
  // A set high bit means SMPTE timing, which is refused.
  if (division == 0 || (division & 0x8000)) return fail("unsupported time division");

  Channels ch;
  const std::uint8_t* p = data + 8 + headLen;
  while (c.tracks < tracks) {
    if (end - p < 8) return fail("a track is missing");
    const std::uint32_t len = be32(p + 4);
    if (len > std::size_t(end - p) - 8) return fail("chunk runs past the file");
    const std::uint8_t* body = p + 8;
    // Chunks of other types are skipped and not counted; bytes after the last counted track are
    // never read.
    if (std::equal(p, p + 4, "MTrk")) {
      if (const char* why = readTrack({body, body + len}, c, ch, events)) return fail(why);
      ++c.tracks;
    }
    p = body + len;
  }
  c.division = division;
  // Tracks side by side: at one moment, the earlier track's events first.
  if (events)
    std::stable_sort(events->begin(), events->end(), [](const Event& x, const Event& y) { return x.tick < y.tick; });
  c.ok = true;
  return c;
}

}  // namespace midi

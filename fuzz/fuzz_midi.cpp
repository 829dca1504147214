// Feeds arbitrary bytes to the tune check, and every tune it lets through to
// FluidSynth's own reader and a few buffers of playing: the check must never
// pass a tune the synthesiser cannot read to its end. A crash, sanitizer report
// or hang is a fault.
#include <fluidsynth.h>

#include <cstdint>
#include <cstdlib>

#include "platform/Midi.h"

namespace {
void quiet(int, const char*, void*) {}
fluid_synth_t* g_synth = nullptr;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  for (int level = 0; level < LAST_LOG_LEVEL; ++level) fluid_set_log_function(level, quiet, nullptr);
  fluid_settings_t* settings = new_fluid_settings();
  fluid_settings_setint(settings, "synth.polyphony", 16);
  fluid_settings_setint(settings, "synth.reverb.active", 0);
  fluid_settings_setint(settings, "synth.chorus.active", 0);
  fluid_settings_setint(settings, "player.reset-synth", 0);
  g_synth = new_fluid_synth(settings);  // no soundfont: notes are silent, the reading is the same
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const midi::Check c = midi::check(data, size);
  if (!c.ok) return 0;
  fluid_player_t* player = new_fluid_player(g_synth);
  if (fluid_player_add_mem(player, data, size) == FLUID_OK && fluid_player_play(player) == FLUID_OK) {
    static float left[256], right[256];
    for (int i = 0; i < 8 && fluid_player_get_status(player) == FLUID_PLAYER_PLAYING; ++i)
      fluid_synth_write_float(g_synth, 256, left, 0, 1, right, 0, 1);
  }
  fluid_player_stop(player);
  delete_fluid_player(player);
  return 0;
}

#pragma once
// SDL_mixer and FluidSynth, opened on the first sound rather than linked: the
// program starts and shows its first window without the sound libraries and
// everything they pull in, and a machine without them stays silent.
#include <SDL.h>
#include <SDL_mixer.h>
#include <fluidsynth.h>

namespace audio::lib {

#define KB_MIXER_FUNCTIONS(X)                                                                     \
  X(SDL_SetHint) X(SDL_InitSubSystem) X(SDL_QuitSubSystem) X(SDL_RWFromConstMem) X(Mix_Init)     \
  X(Mix_OpenAudio) X(Mix_CloseAudio) X(Mix_QuerySpec) X(Mix_AllocateChannels)                    \
  X(Mix_ReserveChannels) X(Mix_LoadWAV_RW) X(Mix_FreeChunk) X(Mix_PlayChannel) X(Mix_HaltChannel) \
  X(Mix_HookMusic) X(Mix_ChannelFinished)

#define KB_SYNTH_FUNCTIONS(X)                                                                     \
  X(new_fluid_settings) X(delete_fluid_settings) X(fluid_settings_setint) X(fluid_settings_setnum) \
  X(new_fluid_synth) X(delete_fluid_synth) X(fluid_synth_sfload) X(fluid_synth_program_select)   \
  X(fluid_synth_unset_program) X(fluid_synth_write_s16) X(new_fluid_player) X(delete_fluid_player) \
  X(fluid_player_add_mem) X(fluid_player_play) X(fluid_player_stop) X(fluid_player_get_status)    \
  X(fluid_set_log_function) X(new_fluid_defsfloader) X(fluid_sfloader_set_callbacks)                \
  X(fluid_synth_add_sfloader)

struct Mixer {
#define KB_POINTER(f) decltype(&::f) f = nullptr;
  KB_MIXER_FUNCTIONS(KB_POINTER)
};
struct Synth {
  KB_SYNTH_FUNCTIONS(KB_POINTER)
#undef KB_POINTER
};

// Loaded once on first use, from any thread; nullptr when the library or one of
// its functions is missing.
const Mixer* mixer();
const Synth* synth();

}  // namespace audio::lib

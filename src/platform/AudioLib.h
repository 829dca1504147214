#pragma once
// SDL_mixer, opened on the first sound rather than linked: the program starts
// and shows its first window without the sound libraries and everything they
// pull in, and a machine without them stays silent.
#include <SDL.h>
#include <SDL_mixer.h>

namespace audio::lib {

#define KB_MIXER_FUNCTIONS(X)                                                                     \
  X(SDL_SetHint) X(SDL_InitSubSystem) X(SDL_QuitSubSystem) X(SDL_RWFromConstMem) X(Mix_Init)     \
  X(Mix_OpenAudio) X(Mix_CloseAudio) X(Mix_QuerySpec) X(Mix_AllocateChannels)                    \
  X(Mix_ReserveChannels) X(Mix_LoadWAV_RW) X(Mix_FreeChunk) X(Mix_PlayChannel) X(Mix_HaltChannel) \
  X(Mix_HookMusic) X(Mix_ChannelFinished)

struct Mixer {
#define KB_POINTER(f) decltype(&::f) f = nullptr;
  KB_MIXER_FUNCTIONS(KB_POINTER)
#undef KB_POINTER
};

// Loaded once on first use, from any thread; nullptr when the library or one of
// its functions is missing.
const Mixer* mixer();

}  // namespace audio::lib

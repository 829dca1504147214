/*
 * Opens SDL_mixer at run time and fills one static table of function pointers, with names and
 * slots expanded from the same list so entry i of each matches.
 */
#include "platform/AudioLib.h"

#include <dlfcn.h>

#include <mutex>

namespace audio::lib {
namespace {

#define KB_NAME(f) #f,
#define KB_SLOT(f) reinterpret_cast<void**>(&t.f),

Mixer* loadMixer() {
  void* h = dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
  if (!h) return nullptr;
  static Mixer t;
  static const char* const names[] = {KB_MIXER_FUNCTIONS(KB_NAME)};
  void** slots[] = {KB_MIXER_FUNCTIONS(KB_SLOT)};
  constexpr int n = int(sizeof(names) / sizeof(names[0]));
  for (int i = 0; i < n; ++i) {
    *slots[i] = dlsym(h, names[i]);
    // One missing function makes the whole mixer unavailable to callers.
    if (!*slots[i]) return nullptr;
  }
  return &t;
}

}  // namespace

const Mixer* mixer() {
  static std::once_flag once;
  static const Mixer* m = nullptr;
  // Because of the once flag, a failed load is never retried.
  std::call_once(once, [] { m = loadMixer(); });
  return m;
}

}  // namespace audio::lib

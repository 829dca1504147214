/* What a sound route adds to a process, in kB resident: the libraries it loads
 * and the audio device it opens (44.1 kHz stereo, as the program opens it).
 *   sound_route mixer   SDL_mixer, with its MP3 decoder initialised
 *   sound_route sdl     SDL2's own audio device and libmpg123
 * Prints "load open total". Run it with Qt preloaded to count only what the
 * program does not hold already. */
#include <SDL2/SDL.h>
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

static long rss_kb(void) {
  FILE* f = fopen("/proc/self/status", "r");
  char line[256];
  long v = 0;
  while (f && fgets(line, sizeof line, f))
    if (!strncmp(line, "VmRSS:", 6)) v = atol(line + 6);
  if (f) fclose(f);
  return v;
}

static void* need(void* lib, const char* name) {
  void* f = lib ? dlsym(lib, name) : NULL;
  if (!f) {
    fprintf(stderr, "sound_route: no %s\n", name);
    exit(2);
  }
  return f;
}

int main(int argc, char** argv) {
  if (argc < 2) {
    fprintf(stderr, "usage: sound_route mixer|sdl\n");
    return 2;
  }
  const int mixer = !strcmp(argv[1], "mixer");
  const long r0 = rss_kb();
  void* sdl = dlopen(mixer ? "libSDL2_mixer-2.0.so.0" : "libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
  void* mpg = mixer ? NULL : dlopen("libmpg123.so.0", RTLD_NOW | RTLD_LOCAL);
  const long r1 = rss_kb();
  int (*init)(Uint32) = (int (*)(Uint32))need(sdl, "SDL_InitSubSystem");
  if (init(SDL_INIT_AUDIO) != 0) return 2;
  if (mixer) {
    int (*mix_init)(int) = (int (*)(int))need(sdl, "Mix_Init");
    int (*open)(int, Uint16, int, int) = (int (*)(int, Uint16, int, int))need(sdl, "Mix_OpenAudio");
    mix_init(0x00000008); /* MIX_INIT_MP3 */
    if (open(44100, AUDIO_S16SYS, 2, 2048) != 0) return 2;
  } else {
    int (*mpg_init)(void) = (int (*)(void))need(mpg, "mpg123_init");
    SDL_AudioDeviceID (*open)(const char*, int, const SDL_AudioSpec*, SDL_AudioSpec*, int) =
        (SDL_AudioDeviceID(*)(const char*, int, const SDL_AudioSpec*, SDL_AudioSpec*, int))need(
            sdl, "SDL_OpenAudioDevice");
    mpg_init();
    SDL_AudioSpec want, got;
    memset(&want, 0, sizeof want);
    want.freq = 44100;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = 2048;
    if (open(NULL, 0, &want, &got, 0) == 0) return 2;
  }
  usleep(200000); /* the audio thread has run a few buffers */
  const long r2 = rss_kb();
  printf("%ld %ld %ld\n", r1 - r0, r2 - r1, r2 - r0);
  return 0;
}

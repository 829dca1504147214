// Loads every sound file the way the program does, through SDL2_mixer.
//
//   cc -O2 -o /tmp/sdlcheck tools/sound/sdlcheck.c $(pkg-config --cflags --libs SDL2_mixer)
//   SDL_AUDIODRIVER=dummy /tmp/sdlcheck data/Geluid/*.wav data/Geluid/*.mid data/Geluid/*.mp3
//
// .mid goes through Mix_LoadMUS (FluidSynth with the TimGM6mb soundfont), everything else
// through Mix_LoadWAV. Prints one line per file; the exit code counts the failures.
#include <SDL.h>
#include <SDL_mixer.h>
#include <stdio.h>
#include <string.h>

static int ends_with(const char* s, const char* tail) {
  size_t n = strlen(s), m = strlen(tail);
  return n >= m && SDL_strcasecmp(s + n - m, tail) == 0;
}

int main(int argc, char** argv) {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_Init(SDL_INIT_AUDIO) != 0) {
    fprintf(stderr, "SDL_Init: %s\n", SDL_GetError());
    return 100;
  }
  Mix_Init(MIX_INIT_MID | MIX_INIT_MP3);
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 2048) != 0) {
    fprintf(stderr, "Mix_OpenAudio: %s\n", Mix_GetError());
    return 100;
  }
  Mix_SetSoundFonts("/usr/share/sounds/sf2/TimGM6mb.sf2");
  int failed = 0;
  for (int i = 1; i < argc; ++i) {
    const char* path = argv[i];
    if (ends_with(path, ".mid")) {
      Mix_Music* m = Mix_LoadMUS(path);
      if (!m) {
        printf("FAIL %s: %s\n", path, Mix_GetError());
        ++failed;
        continue;
      }
      // Play a moment too: a soundfont problem only shows once the synth runs.
      int playing = Mix_PlayMusic(m, 1) == 0;
      SDL_Delay(300);
      playing = playing && Mix_PlayingMusic();
      Mix_HaltMusic();
      printf("%s %s (music, type %d)\n", playing ? "ok  " : "FAIL", path, (int)Mix_GetMusicType(m));
      if (!playing) ++failed;
      Mix_FreeMusic(m);
    } else {
      Mix_Chunk* c = Mix_LoadWAV(path);
      if (!c) {
        printf("FAIL %s: %s\n", path, Mix_GetError());
        ++failed;
        continue;
      }
      // 44100 Hz stereo 16-bit after conversion: 4 bytes a frame.
      printf("ok   %s (%u ms)\n", path, (unsigned)(c->alen / 4 * 1000ull / 44100));
      Mix_FreeChunk(c);
    }
  }
  Mix_CloseAudio();
  Mix_Quit();
  SDL_Quit();
  printf("%d of %d failed\n", failed, argc - 1);
  return failed;
}

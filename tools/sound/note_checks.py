#!/usr/bin/python3
"""Plays a few small tunes on the test font (tests/fixtures/sound/sinus.sf2)
through our synthesiser and through FluidSynth, and prints for both what
tests/test_audio.cpp checks of ours:

- a 21 ms note after silence (program 7, full send): the room's loudest step
  from 50 to 500 ms after it, and how far the output strays from the dry one
  in the 32 ms after a second note at 2.5 s (where only a late echo of the
  first could be);
- a held 440 Hz sine at full send: how much its level varies per side (dB,
  windows of 0.1 s from 1 to 3 s);
- the note-off of the shortest release (program 7): what it adds above 3 kHz
  (dB against the held note) and when it has fallen under 16 steps;
- a held sine riding on a constant (program 8) at full send: the room's
  offset per side (steps).

    /usr/bin/python3 tools/sound/note_checks.py [--render build/bench/render_tune] [--work DIR]

Needs what compare_render.py needs.
"""

import argparse
import pathlib
import struct
import subprocess
import sys
import tempfile

import numpy as np

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import compare_render as cr  # noqa: E402

FONT = cr.ROOT / "tests" / "fixtures" / "sound" / "sinus.sf2"
RATE = cr.RATE
LENGTH = 3 * RATE
# Track events (hex) at 96 ticks a quarter note, 120 a minute: a tick is 5.2 ms.
TUNES = {
    "short": "00c007 00b05b7f 60904560 04804540 827c904560 04804540",
    "short.dry": "00c007 00b05b00 60904560 04804540 827c904560 04804540",
    "held": "00c000 00b05b7f 00904560 8440804540",
    "click": "00c007 00b05b00 00904560 60804540",
    "offset": "00c008 00b05b7f 00904560 8440804540",
    "offset.dry": "00c008 00b05b00 00904560 8440804540",
}


def tune(events):
    track = bytes.fromhex(events.replace(" ", "")) + bytes.fromhex("00ff2f00")
    return b"MThd" + struct.pack(">IHHH", 6, 1, 1, 96) + b"MTrk" + struct.pack(">I", len(track)) + track


def frames(path):
    """The first 3 s of a render, silence after its end."""
    x = cr.read_wav(path)[:LENGTH]
    return np.vstack([x, np.zeros((LENGTH - len(x), 2))])


def amplitude(x, hz):
    """The amplitude of one frequency in `x` (one side), through a Hann window."""
    n = np.arange(len(x))
    w = 0.5 - 0.5 * np.cos(2 * np.pi * n / len(x))
    return 2 * abs((w * x * np.exp(-2j * np.pi * hz * n / RATE)).sum()) / w.sum()


def high_power(x, above):
    w = 0.5 - 0.5 * np.cos(2 * np.pi * np.arange(len(x)) / len(x))
    spectrum = np.abs(np.fft.rfft(x * w)) ** 2
    return spectrum[int(above * len(x) / RATE):].sum()


def checks(r):
    second = int(2.5 * RATE)
    room = r["short"] - r["short.dry"]
    tail = np.abs(room[int(0.55 * RATE):RATE]).max()
    late = np.abs(room[second:second + 1400]).max()
    swings = []
    for side in (0, 1):
        levels = [amplitude(r["held"][a:a + 4410, side], 440) for a in range(RATE, LENGTH - 4409, 4410)]
        swings.append(20 * np.log10(max(levels) / min(levels)))
    click = r["click"][:, 0]
    off = RATE // 2
    note = high_power(click[off - 6000:off - 6000 + 4096], 0)
    noise = 10 * np.log10(high_power(click[off - 2048:off + 2048], 3000) / note)
    loud = np.nonzero(np.abs(click[off:]) > 16)[0]
    stops = (loud[-1] + 1) / RATE * 1000 if len(loud) else 0
    offset = (r["offset"] - r["offset.dry"])[RATE:].mean(axis=0)
    return [f"{tail:.0f}", f"{late:.0f}", f"{swings[0]:.2f}/{swings[1]:.2f}", f"{noise:.1f}", f"{stops:.1f}",
            f"{offset[0]:.2f}/{offset[1]:.2f}"]


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--render", default=str(cr.ROOT / "build" / "bench" / "render_tune"))
    ap.add_argument("--work")
    args = ap.parse_args()
    work = pathlib.Path(args.work or tempfile.mkdtemp(prefix="note_checks."))
    work.mkdir(parents=True, exist_ok=True)
    found = {}
    for who in ("ref", "ours"):
        found[who] = {}
        for name, events in TUNES.items():
            mid, wav = work / f"{name}.mid", work / f"{name}.{who}.wav"
            mid.write_bytes(tune(events))
            cmd = [args.render, mid, FONT, wav] if who == "ours" else cr.reference(FONT, mid, wav)
            done = subprocess.run(cmd, capture_output=True, text=True)
            if done.returncode != 0:
                sys.exit(f"{' '.join(map(str, cmd))}: {done.stderr.strip()}")
            found[who][name] = frames(wav)
    heads = ["room 50-500 ms", "late echo", "held swing dB L/R", "note-off >3 kHz dB", "stops ms", "offset L/R"]
    print(f"{'':12}" + "".join(f"{h:>20}" for h in heads))
    for who, name in (("ref", "FluidSynth"), ("ours", "ours")):
        print(f"{name:<12}" + "".join(f"{v:>20}" for v in checks(found[who])))


if __name__ == "__main__":
    main()

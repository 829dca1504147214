#!/usr/bin/python3
"""Measures the room (reverb) of our synthesiser and of FluidSynth per octave band.

    /usr/bin/python3 tools/sound/room_response.py [--render build/bench/render_tune]
        [--font /usr/share/sounds/sf2/TimGM6mb.sf2] [--work DIR]

Plays short broadband hits (snare and closed hi-hat, full reverb send, 6 s
apart) wet and dry through both renderers; the room is wet minus dry. For each
band it prints the room's energy against the dry hits' (dB), its decay time
(T60 from the -5 to -15 dB stretch of the backward-integrated energy) and how
alike its two sides are (correlation of left and right). Needs what
compare_render.py needs.
"""

import argparse
import pathlib
import subprocess
import sys
import tempfile

import numpy as np

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import compare_render as cr  # noqa: E402
import smf  # noqa: E402

HITS = [38, 42, 38, 42, 38, 42]  # snare, closed hi-hat
GAP = 6.0  # seconds from hit to hit
RATE = cr.RATE


def probe(path):
    song = smf.Song("room", ppq=480)
    song.tempo(0, 120)
    drums = song.track("drums", channel=9, program=0, reverb=127)
    for i, key in enumerate(HITS):
        drums.note(480 + int(i * GAP * 2 * 480), 60, key, 110)
    song.save(str(path))


def band(x, centre):
    spectrum = np.fft.rfft(x, axis=0)
    hz = np.fft.rfftfreq(len(x), 1 / RATE)
    spectrum[~cr.in_band(hz, centre)] = 0
    return np.fft.irfft(spectrum, len(x), axis=0)


def measure(wet, dry):
    n = min(len(wet), len(dry))
    room, dry = wet[:n] - dry[:n], dry[:n]
    level, decay, alike = [], [], []
    for centre in cr.BANDS:
        er = ed = 0.0
        times, cors = [], []
        for i in range(len(HITS)):
            a = int((0.5 + i * GAP) * RATE)
            r, d = band(room[a:a + int((GAP - 0.5) * RATE)], centre), band(dry[a:a + int((GAP - 0.5) * RATE)], centre)
            er, ed = er + (r ** 2).sum(), ed + (d ** 2).sum()
            edc = np.cumsum((r ** 2).sum(axis=1)[::-1])[::-1]
            edc = 10 * np.log10(edc / edc[0] + 1e-30)
            times.append((np.argmax(edc < -15) - np.argmax(edc < -5)) / RATE * 6)
            cors.append(np.corrcoef(r[:, 0], r[:, 1])[0, 1])
        level.append(10 * np.log10(er / ed))
        decay.append(np.median(times))
        alike.append(np.mean(cors))
    return np.array(level), np.array(decay), np.array(alike)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--render", default=str(cr.ROOT / "build" / "bench" / "render_tune"))
    ap.add_argument("--font", default="/usr/share/sounds/sf2/TimGM6mb.sf2")
    ap.add_argument("--work")
    args = ap.parse_args()
    work = pathlib.Path(args.work or tempfile.mkdtemp(prefix="room_response."))
    work.mkdir(parents=True, exist_ok=True)
    fonts = {"wet": pathlib.Path(args.font), "dry": work / "dry.sf2"}
    fonts["dry"].write_bytes(cr.dry_font(fonts["wet"].read_bytes()))
    mids = {"wet": work / "room.mid", "dry": work / "room.dry.mid"}
    probe(mids["wet"])
    mids["dry"].write_bytes(cr.dry_tune(mids["wet"].read_bytes()))
    for kind in ("wet", "dry"):
        cr.run([args.render, mids[kind], fonts[kind], work / f"{kind}.ours.wav"])
        cr.run(cr.reference(fonts[kind], mids[kind], work / f"{kind}.ref.wav"))
    found = {who: measure(cr.read_wav(work / f"wet.{who}.wav"), cr.read_wav(work / f"dry.{who}.wav"))
             for who in ("ref", "ours")}
    print(f"{'':27}" + "".join(f"{b:>7}" for b in cr.BANDS))
    for i, what in enumerate(("room/dry dB", "T60 s", "L/R correlation")):
        for who, name in (("ref", "FluidSynth"), ("ours", "ours")):
            print(f"{what + ' ' + name:<27}" + "".join(f"{v:7.2f}" for v in found[who][i]))


if __name__ == "__main__":
    main()

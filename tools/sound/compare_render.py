#!/usr/bin/python3
"""Renders the seven tunes with the program's synthesiser and with FluidSynth on
the same soundfont, and prints per octave band how much louder ours is (dB),
wet and dry.

    /usr/bin/python3 tools/sound/compare_render.py [--render build/bench/render_tune]
        [--font /usr/share/sounds/sf2/TimGM6mb.sf2] [--work DIR] [--tunes a,b]

Needs Debian's python3-numpy and fluidsynth, and the render_tune program of
bench/ (configure with -DKB_BENCH=ON). Each tune is rendered wet (as it is)
and dry: on a copy of the font with every reverb send 0 and a copy of the tune
whose reverb controller (91) stays at 0, so neither renderer's room hears
anything. The renders stay in --work (a temporary folder by default); the
reference renders found there are used again.
"""

import argparse
import concurrent.futures
import pathlib
import struct
import subprocess
import sys
import tempfile
import wave

import numpy as np

ROOT = pathlib.Path(__file__).resolve().parent.parent.parent
TUNES = ["ballet", "duits", "furelise2", "highreel", "pipeswed", "singingrain", "wilucome"]
BANDS = [63, 125, 250, 500, 1000, 2000, 4000, 8000, 16000]
RATE = 44100
REVERB_SEND = 16  # the generator


def dry_font(data):
    """The soundfont with every reverb send generator, preset and instrument, set to 0."""
    out = bytearray(data)

    def walk(start, end):
        at = start
        while at + 8 <= end:
            cid = bytes(out[at:at + 4])
            size = struct.unpack_from("<I", out, at + 4)[0]
            body = at + 8
            if cid == b"LIST":
                walk(body + 4, min(body + size, end))
            elif cid in (b"pgen", b"igen"):
                for g in range(body, body + size - 3, 4):
                    if struct.unpack_from("<H", out, g)[0] == REVERB_SEND:
                        struct.pack_into("<h", out, g + 2, 0)
            at = body + size + (size & 1)

    if out[:4] != b"RIFF":
        sys.exit("not a soundfont")
    walk(12, len(out))
    return bytes(out)


def dry_tune(data):
    """The tune with every value of controller 91 (the reverb send) set to 0."""
    out = bytearray(data)
    at = 8 + struct.unpack_from(">I", out, 4)[0]
    while at + 8 <= len(out):
        size = struct.unpack_from(">I", out, at + 4)[0]
        p, end = at + 8, at + 8 + size
        if out[at:at + 4] == b"MTrk":
            running = 0

            def varlen():
                nonlocal p
                v = 0
                while True:
                    b = out[p]
                    p += 1
                    v = v << 7 | (b & 0x7F)
                    if not b & 0x80:
                        return v

            while p < end:
                varlen()
                status = out[p]
                if status & 0x80:
                    p += 1
                else:
                    status = running
                if status == 0xFF:
                    p += 1
                    length = varlen()
                    p += length
                    running = 0
                elif status in (0xF0, 0xF7):
                    length = varlen()
                    p += length
                    running = 0
                else:
                    running = status
                    count = 1 if status >> 4 in (0xC, 0xD) else 2
                    if status >> 4 == 0xB and out[p] == 91:
                        out[p + 1] = 0
                    p += count
        at = end
    return bytes(out)


def read_wav(path):
    with wave.open(str(path)) as w:
        if w.getframerate() != RATE or w.getsampwidth() != 2:
            sys.exit(f"{path}: not 16-bit at {RATE} Hz")
        frames = np.frombuffer(w.readframes(w.getnframes()), dtype="<i2").astype(np.float64)
        return frames.reshape(-1, w.getnchannels())


def band_levels(path):
    """Power per octave band in dB, both sides summed."""
    pcm = read_wav(path)
    power = np.zeros(len(pcm) // 2 + 1)
    for side in range(pcm.shape[1]):
        power += np.abs(np.fft.rfft(pcm[:, side])) ** 2
    hz = np.fft.rfftfreq(len(pcm), 1 / RATE)
    levels = []
    for centre in BANDS:
        inside = (hz >= centre / 2 ** 0.5) & (hz < min(centre * 2 ** 0.5, RATE / 2))
        levels.append(10 * np.log10(power[inside].sum() + 1e-9))
    return np.array(levels)


def run(cmd):
    done = subprocess.run(cmd, capture_output=True, text=True)
    if done.returncode != 0:
        sys.exit(f"{' '.join(map(str, cmd))}: {done.stderr.strip()}")


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--render", default=str(ROOT / "build" / "bench" / "render_tune"))
    ap.add_argument("--font", default="/usr/share/sounds/sf2/TimGM6mb.sf2")
    ap.add_argument("--work")
    ap.add_argument("--tunes", default=",".join(TUNES))
    args = ap.parse_args()
    work = pathlib.Path(args.work or tempfile.mkdtemp(prefix="compare_render."))
    work.mkdir(parents=True, exist_ok=True)
    tunes = args.tunes.split(",")

    fonts = {"wet": pathlib.Path(args.font), "dry": work / "dry.sf2"}
    fonts["dry"].write_bytes(dry_font(fonts["wet"].read_bytes()))
    jobs = []
    for tune in tunes:
        source = ROOT / "data" / "Geluid" / f"{tune}.mid"
        mids = {"wet": source, "dry": work / f"{tune}.dry.mid"}
        mids["dry"].write_bytes(dry_tune(source.read_bytes()))
        for kind in ("wet", "dry"):
            ours, ref = work / f"{tune}.{kind}.ours.wav", work / f"{tune}.{kind}.ref.wav"
            jobs.append([args.render, mids[kind], fonts[kind], ours])
            if not ref.exists():
                jobs.append(["fluidsynth", "-ni", "-g", "1.0", "-o", "synth.polyphony=64", "-o",
                             "synth.chorus.active=0", "-r", str(RATE), "-F", ref, fonts[kind], mids[kind]])
    with concurrent.futures.ThreadPoolExecutor(4) as pool:
        list(pool.map(run, jobs))

    print(f"renders in {work}")
    worst = 0.0
    for kind in ("wet", "dry"):
        print(f"\n{kind}: ours minus FluidSynth, dB per octave band (Hz)")
        print(f"{'tune':<12}" + "".join(f"{b:>7}" for b in BANDS) + "    all")
        for tune in tunes:
            ours = band_levels(work / f"{tune}.{kind}.ours.wav")
            ref = band_levels(work / f"{tune}.{kind}.ref.wav")
            diff = ours - ref
            total = 10 * np.log10((10 ** (ours / 10)).sum() / (10 ** (ref / 10)).sum())
            if kind == "wet":
                worst = max(worst, np.abs(diff).max())
            print(f"{tune:<12}" + "".join(f"{d:>7.2f}" for d in diff) + f"{total:>7.2f}")
    print(f"\nlargest wet difference: {worst:.2f} dB")

if __name__ == "__main__":
    main()

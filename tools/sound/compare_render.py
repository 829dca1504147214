#!/usr/bin/python3
"""Renders the seven tunes with the program's synthesiser and with FluidSynth on
the same soundfont, and prints per octave band (the top one up to 20 kHz)
how much louder ours is (dB), wet and dry; then the wet difference taken
apart into the room's own level and how each room's echo lines up with the
notes it answers.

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
# The top band ends where hearing does. Above 20 kHz FluidSynth's room adds
# 6-7 dB of its own to quiet tunes (furelise2, duits), which nobody hears.
TOP = 20000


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
    """Frames of a 16-bit or 32-bit float WAV file at RATE as 16-bit steps. A
    float file is rounded to the nearest step, as our renderer rounds, with no
    dither: FluidSynth's own 16-bit output adds a dither noise about 10 dB
    above plain rounding, which would fill a quiet band (16 kHz) of its own."""
    data = pathlib.Path(path).read_bytes()
    fmt = body = None
    at = 12
    while at + 8 <= len(data):
        cid, size = data[at:at + 4], struct.unpack_from("<I", data, at + 4)[0]
        if cid == b"fmt ":
            fmt = struct.unpack_from("<HHIIHH", data, at + 8)
        elif cid == b"data":
            body = data[at + 8:at + 8 + size]
        at += 8 + size + (size & 1)
    if data[:4] != b"RIFF" or fmt is None or body is None or fmt[2] != RATE:
        sys.exit(f"{path}: not a WAV file at {RATE} Hz")
    kind, channels, bits = fmt[0], fmt[1], fmt[5]
    if kind == 1 and bits == 16:
        frames = np.frombuffer(body, dtype="<i2").astype(np.float64)
    elif kind == 3 and bits == 32:
        frames = np.clip(np.round(np.frombuffer(body, dtype="<f4").astype(np.float64) * 32768), -32768, 32767)
    else:
        sys.exit(f"{path}: neither 16-bit nor float samples")
    return frames[:len(frames) // channels * channels].reshape(-1, channels)


def reference(font, mid, out):
    """The command that renders `mid` with FluidSynth as the program used to, in float."""
    return ["fluidsynth", "-ni", "-g", "1.0", "-o", "synth.polyphony=64", "-o", "synth.chorus.active=0",
            "-O", "float", "-r", str(RATE), "-F", out, font, mid]


def in_band(hz, centre):
    """Which of the frequencies `hz` lie in the octave band round `centre`."""
    return (hz >= centre / 2 ** 0.5) & (hz < min(centre * 2 ** 0.5, TOP))


def band_sums(x, y=None):
    """Per octave band, both sides summed: the power of `x`, and (given `y`)
    twice the sum of x times y, the part of |x + y|^2 that depends on how the
    two line up."""
    a = np.fft.rfft(x, axis=0)
    b = None if y is None else np.fft.rfft(y, axis=0)
    hz = np.fft.rfftfreq(len(x), 1 / RATE)
    power, together = [], []
    for centre in BANDS:
        inside = in_band(hz, centre)
        power.append((np.abs(a[inside]) ** 2).sum() + 1e-9)
        together.append(0.0 if b is None else 2 * np.real(np.conj(a[inside]) * b[inside]).sum())
    return np.array(power), np.array(together)


def band_levels(path):
    """Power per octave band in dB, both sides summed."""
    return 10 * np.log10(band_sums(read_wav(path))[0])


def room_parts(wet, dry):
    """The room is the wet render minus the dry one. Per band: the dry power,
    the room's power, and what the room adds where its echo of a held note
    lines up with the note (positive) or against it (negative)."""
    n = min(len(wet), len(dry))
    room = wet[:n] - dry[:n]
    dry_power, together = band_sums(dry[:n], room)
    room_power, _ = band_sums(room)
    return dry_power, room_power, together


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
            ours, ref = work / f"{tune}.{kind}.ours.wav", work / f"{tune}.{kind}.ref.float.wav"
            jobs.append([args.render, mids[kind], fonts[kind], ours])
            if not ref.exists():
                jobs.append(reference(fonts[kind], mids[kind], ref))
    with concurrent.futures.ThreadPoolExecutor(8) as pool:
        list(pool.map(run, jobs))

    print(f"renders in {work}")
    worst = 0.0
    for kind in ("wet", "dry"):
        print(f"\n{kind}: ours minus FluidSynth, dB per octave band (Hz)")
        print(f"{'tune':<12}" + "".join(f"{b:>7}" for b in BANDS) + "    all")
        for tune in tunes:
            ours = band_levels(work / f"{tune}.{kind}.ours.wav")
            ref = band_levels(work / f"{tune}.{kind}.ref.float.wav")
            diff = ours - ref
            total = 10 * np.log10((10 ** (ours / 10)).sum() / (10 ** (ref / 10)).sum())
            if kind == "wet":
                worst = max(worst, np.abs(diff).max())
            print(f"{tune:<12}" + "".join(f"{d:>7.2f}" for d in diff) + f"{total:>7.2f}")
    print(f"\nlargest wet difference: {worst:.2f} dB")

    # The wet difference taken apart: the room's own level, and how each
    # room's echo lines up with the notes it answers. The second hangs on
    # the phase of the room's answer at each held pitch, which only the same
    # delay lengths would give alike.
    parts = {}
    for tune in tunes:
        for who, name in (("ours", "ours"), ("ref", "ref.float")):
            parts[tune, who] = room_parts(read_wav(work / f"{tune}.wet.{name}.wav"),
                                          read_wav(work / f"{tune}.dry.{name}.wav"))
    print("\nthe room alone (wet minus dry): ours minus FluidSynth, dB")
    for tune in tunes:
        diff = 10 * np.log10(parts[tune, "ours"][1] / parts[tune, "ref"][1])
        print(f"{tune:<12}" + "".join(f"{d:>7.2f}" for d in diff))
    print("\nwhat the room's echo adds by lining up with the notes, % of the dry power: FluidSynth / ours")
    for tune in tunes:
        print(f"{tune:<12}" + "".join(f"{100 * r / d:>5.0f}/{100 * o / od:<4.0f}" for r, d, o, od in zip(
            parts[tune, "ref"][2], parts[tune, "ref"][0], parts[tune, "ours"][2], parts[tune, "ours"][0])))
    print("\nwet with that part left out (dry power + room power): ours minus FluidSynth, dB")
    worst = 0.0
    for tune in tunes:
        ours, ref = parts[tune, "ours"], parts[tune, "ref"]
        diff = 10 * np.log10((ours[0] + ours[1]) / (ref[0] + ref[1]))
        worst = max(worst, np.abs(diff).max())
        print(f"{tune:<12}" + "".join(f"{d:>7.2f}" for d in diff))
    print(f"\nlargest difference with the lining up left out: {worst:.2f} dB")

if __name__ == "__main__":
    main()

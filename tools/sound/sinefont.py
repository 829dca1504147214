#!/usr/bin/python3
"""Writes tests/fixtures/sound/sinus.sf2: the smallest soundfont the synthesiser
tests need, written here from nothing (deterministic).

    /usr/bin/python3 tools/sound/sinefont.py

One preset (bank 0, program 0) with one instrument: a sine of exactly 440 Hz at
its root key 69 (100 frames a period at 44 kHz), with a 10 ms attack and a
100 ms release. The tests play notes on it and read back pitch, level and
silence. It loops over nine periods from a crest; after the loop's end the
sample holds the sine upside down, as a font's sample may hold anything there:
a looping note that ever reads it clicks at each turn of the loop.

Program 1 plays the same sine through a low-pass at 523 Hz, which the
modulation wheel opens by four octaves.

Program 2 plays a second sample, the same but upside down also before its loop
start: a note that has gone round its loop and then reads the point before
the loop start from the sample, not from the loop's end, clicks at each turn.

Program 3 sweeps from the note's first frame: a modulation envelope with no
attack sends the pitch an octave up and opens a low-pass at 65 Hz by five
octaves. Program 4 is where that sweep ends, set still: an octave up, the
low-pass at 2093 Hz.

Program 5 has a low-pass at 8372 Hz whose resonance follows controller 71 (up
to 96 dB). Program 6 plays a quarter second of white noise, once.

Program 7 is the sine with the shortest release the format allows. Program 8
plays a sine of half the height riding on a constant (a sample that does not
centre on zero, as some fonts' do), looped.
"""

import math
import pathlib
import struct

ROOT = pathlib.Path(__file__).resolve().parent.parent.parent
OUT = ROOT / "tests" / "fixtures" / "sound" / "sinus.sf2"

RATE = 44000
FRAMES = 2000
NOISE = 11000
OFFSET = 6000  # the constant program 8's sine rides on
LOOP_START, LOOP_END = 1025, 1925
AMPLITUDE = 16000


def chunk(cid, body):
    pad = b"\0" if len(body) % 2 else b""
    return cid + struct.pack("<I", len(body)) + body + pad


def lst(kind, body):
    return chunk(b"LIST", kind + body)


def name(text):
    return text.encode("ascii").ljust(20, b"\0")[:20]


def timecents(seconds):
    return round(1200 * math.log2(seconds))


def main():
    def sine(upright):
        return [round((1 if upright(i) else -1) * AMPLITUDE * math.sin(2 * math.pi * i / 100)) for i in range(FRAMES)]

    pcm = sine(lambda i: i < LOOP_END)
    looped = sine(lambda i: LOOP_START <= i < LOOP_END)
    seed, noise = 1, []
    for _ in range(NOISE):
        seed = (seed * 1103515245 + 12345) % 2 ** 31
        noise.append((seed >> 15) % 16001 - 8000)
    offset = [round(OFFSET + AMPLITUDE / 2 * math.sin(2 * math.pi * i / 100)) for i in range(FRAMES)]
    gap = b"\0" * 92  # 46 zero frames after each sample
    smpl = (struct.pack(f"<{FRAMES}h", *pcm) + gap + struct.pack(f"<{FRAMES}h", *looped) + gap
            + struct.pack(f"<{NOISE}h", *noise) + gap + struct.pack(f"<{FRAMES}h", *offset) + gap)
    info = chunk(b"ifil", struct.pack("<HH", 2, 1)) + chunk(b"isng", b"EMU8000\0") + chunk(b"INAM", b"Sinus\0")
    phdr = (name("Sinus") + struct.pack("<HHHIII", 0, 0, 0, 0, 0, 0)
            + name("Dof") + struct.pack("<HHHIII", 1, 0, 1, 0, 0, 0)
            + name("Lus") + struct.pack("<HHHIII", 2, 0, 2, 0, 0, 0)
            + name("Sprong") + struct.pack("<HHHIII", 3, 0, 3, 0, 0, 0)
            + name("Hoog") + struct.pack("<HHHIII", 4, 0, 4, 0, 0, 0)
            + name("Klank") + struct.pack("<HHHIII", 5, 0, 5, 0, 0, 0)
            + name("Ruis") + struct.pack("<HHHIII", 6, 0, 6, 0, 0, 0)
            + name("Kort") + struct.pack("<HHHIII", 7, 0, 7, 0, 0, 0)
            + name("Scheef") + struct.pack("<HHHIII", 8, 0, 8, 0, 0, 0)
            + name("EOP") + struct.pack("<HHHIII", 0, 0, 9, 0, 0, 0))
    pbag = b"".join(struct.pack("<HH", i, 0) for i in range(10))
    pmod = b"\0" * 10
    pgen = b"".join(struct.pack("<Hh", 41, i) for i in range(9)) + struct.pack("<Hh", 0, 0)
    names = ["Sinus", "Dof", "Lus", "Sprong", "Hoog", "Klank", "Ruis", "Kort", "Scheef", "EOI"]
    inst = b"".join(name(n) + struct.pack("<H", i) for i, n in enumerate(names))
    gens = [(43, 127 << 8), (34, timecents(0.01)), (38, timecents(0.1)), (54, 1), (53, 0)]
    dull = [(43, 127 << 8), (34, timecents(0.01)), (38, timecents(0.1)), (8, 7200), (54, 1), (53, 0)]
    lus = gens[:-1] + [(53, 1)]
    sprong = [(43, 127 << 8), (38, timecents(0.1)), (8, 3600), (7, 1200), (11, 6000), (54, 1), (53, 0)]
    hoog = [(43, 127 << 8), (38, timecents(0.1)), (8, 9600), (51, 12), (54, 1), (53, 0)]
    klank = [(43, 127 << 8), (34, timecents(0.01)), (38, timecents(0.1)), (8, 12000), (54, 1), (53, 0)]
    ruis = [(43, 127 << 8), (38, timecents(0.01)), (53, 2)]
    kort = [(43, 127 << 8), (34, timecents(0.01)), (38, -12000), (54, 1), (53, 0)]
    scheef = [(43, 127 << 8), (34, timecents(0.01)), (38, timecents(0.1)), (54, 1), (53, 3)]
    zones = [gens, dull, lus, sprong, hoog, klank, ruis, kort, scheef]
    # Zone i's generators start after those before it; zone 1 has the wheel's
    # modulator, zone 5 the resonance's.
    ibag, gen_at, mod_at = b"", 0, 0
    for i, zone in enumerate(zones):
        ibag += struct.pack("<HH", gen_at, mod_at)
        gen_at += len(zone)
        mod_at += i in (1, 5)
    ibag += struct.pack("<HH", gen_at, mod_at)
    imod = struct.pack("<HHhHH", 0x0081, 8, 4800, 0, 0) + struct.pack("<HHhHH", 0x00C7, 9, 960, 0, 0) + b"\0" * 10
    igen = b"".join(struct.pack("<HH" if op == 43 else "<Hh", op, amount) for zone in zones for op, amount in zone)
    igen += struct.pack("<Hh", 0, 0)
    at = FRAMES + 46
    off = 2 * at + NOISE + 46
    shdr = (name("sinus") + struct.pack("<IIIIIBbHH", 0, FRAMES, LOOP_START, LOOP_END, RATE, 69, 0, 0, 1)
            + name("lus") + struct.pack("<IIIIIBbHH", at, at + FRAMES, at + LOOP_START, at + LOOP_END, RATE, 69, 0, 0, 1)
            + name("ruis") + struct.pack("<IIIIIBbHH", 2 * at, 2 * at + NOISE, 2 * at, 2 * at, RATE, 69, 0, 0, 1)
            + name("scheef") + struct.pack("<IIIIIBbHH", off, off + FRAMES, off + LOOP_START, off + LOOP_END, RATE, 69, 0, 0, 1)
            + name("EOS") + struct.pack("<IIIIIBbHH", 0, 0, 0, 0, 0, 0, 0, 0, 0))
    pdta = b"".join(chunk(cid, body) for cid, body in [
        (b"phdr", phdr), (b"pbag", pbag), (b"pmod", pmod), (b"pgen", pgen), (b"inst", inst),
        (b"ibag", ibag), (b"imod", imod), (b"igen", igen), (b"shdr", shdr)])
    body = b"sfbk" + lst(b"INFO", info) + lst(b"sdta", chunk(b"smpl", smpl)) + lst(b"pdta", pdta)
    OUT.write_bytes(chunk(b"RIFF", body))
    print(f"{OUT.relative_to(ROOT)}: {OUT.stat().st_size} bytes")


if __name__ == "__main__":
    main()

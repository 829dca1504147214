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
"""

import math
import pathlib
import struct

ROOT = pathlib.Path(__file__).resolve().parent.parent.parent
OUT = ROOT / "tests" / "fixtures" / "sound" / "sinus.sf2"

RATE = 44000
FRAMES = 2000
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
    pcm = [round((1 if i < LOOP_END else -1) * AMPLITUDE * math.sin(2 * math.pi * i / 100)) for i in range(FRAMES)]
    smpl = struct.pack(f"<{FRAMES}h", *pcm) + b"\0" * 92  # 46 zero frames after each sample
    info = chunk(b"ifil", struct.pack("<HH", 2, 1)) + chunk(b"isng", b"EMU8000\0") + chunk(b"INAM", b"Sinus\0")
    phdr = (name("Sinus") + struct.pack("<HHHIII", 0, 0, 0, 0, 0, 0)
            + name("Dof") + struct.pack("<HHHIII", 1, 0, 1, 0, 0, 0)
            + name("EOP") + struct.pack("<HHHIII", 0, 0, 2, 0, 0, 0))
    pbag = struct.pack("<HH", 0, 0) + struct.pack("<HH", 1, 0) + struct.pack("<HH", 2, 0)
    pmod = b"\0" * 10
    pgen = struct.pack("<Hh", 41, 0) + struct.pack("<Hh", 41, 1) + struct.pack("<Hh", 0, 0)
    inst = (name("Sinus") + struct.pack("<H", 0) + name("Dof") + struct.pack("<H", 1)
            + name("EOI") + struct.pack("<H", 2))
    gens = [(43, 127 << 8), (34, timecents(0.01)), (38, timecents(0.1)), (54, 1), (53, 0)]
    dull = [(43, 127 << 8), (34, timecents(0.01)), (38, timecents(0.1)), (8, 7200), (54, 1), (53, 0)]
    ibag = (struct.pack("<HH", 0, 0) + struct.pack("<HH", len(gens), 0)
            + struct.pack("<HH", len(gens) + len(dull), 1))
    imod = struct.pack("<HHhHH", 0x0081, 8, 4800, 0, 0) + b"\0" * 10
    igen = b"".join(struct.pack("<HH" if op == 43 else "<Hh", op, amount) for op, amount in gens + dull)
    igen += struct.pack("<Hh", 0, 0)
    shdr = (name("sinus") + struct.pack("<IIIIIBbHH", 0, FRAMES, LOOP_START, LOOP_END, RATE, 69, 0, 0, 1)
            + name("EOS") + struct.pack("<IIIIIBbHH", 0, 0, 0, 0, 0, 0, 0, 0, 0))
    pdta = b"".join(chunk(cid, body) for cid, body in [
        (b"phdr", phdr), (b"pbag", pbag), (b"pmod", pmod), (b"pgen", pgen), (b"inst", inst),
        (b"ibag", ibag), (b"imod", imod), (b"igen", igen), (b"shdr", shdr)])
    body = b"sfbk" + lst(b"INFO", info) + lst(b"sdta", chunk(b"smpl", smpl)) + lst(b"pdta", pdta)
    OUT.write_bytes(chunk(b"RIFF", body))
    print(f"{OUT.relative_to(ROOT)}: {OUT.stat().st_size} bytes")


if __name__ == "__main__":
    main()

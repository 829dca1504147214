#!/usr/bin/python3
"""Writes the damaged tunes and sounds the tests and the fuzzer start from, into
tests/fixtures/midi and tests/fixtures/sound (deterministic: fixed seed).

    /usr/bin/python3 tools/sound/damaged.py

Each file shows one way a tune or sound can be broken; the good tune they are cut
from is a short one written here with our own SMF writer.
"""

import pathlib
import random
import struct
import sys

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))
ROOT = HERE.parent.parent
MIDI = ROOT / "tests" / "fixtures" / "midi"
SOUND = ROOT / "tests" / "fixtures" / "sound"

import smf  # noqa: E402


def good_tune():
    song = smf.Song("Proef", ppq=96)
    song.tempo(0, 120)
    song.meter(0, 4, 4)
    t = song.track("Fluit", channel=0, program=73)
    for i, key in enumerate([60, 62, 64, 65, 67, 65, 64, 62]):
        t.note(i * 96, 90, key, 80)
    d = song.track("Trom", channel=9, program=None)
    for i in range(8):
        d.note(i * 96, 40, 36 if i % 2 == 0 else 38, 90)
    return song.encode()


def chunk(kind, body):
    return kind + struct.pack(">I", len(body)) + body


def header(tracks=1, fmt=1, ppq=96):
    return chunk(b"MThd", struct.pack(">HHH", fmt, tracks, ppq))


def main():
    MIDI.mkdir(parents=True, exist_ok=True)
    SOUND.mkdir(parents=True, exist_ok=True)
    rnd = random.Random(1234)
    good = good_tune()
    first_track = good.index(b"MTrk")
    second_track = good.index(b"MTrk", first_track + 8)
    tunes = {
        "goed.mid": good,
        "rommel.mid": bytes(rnd.randrange(256) for _ in range(3000)),
        "afgebroken.mid": good[: len(good) // 2],
        # A sound header over a track of noise.
        "rommelspoor.mid": header(1) + chunk(b"MTrk", bytes(rnd.randrange(256) for _ in range(2000))),
        # The header promises three tracks, the file holds two.
        "sporen_weg.mid": header(4) + good[first_track:],
        # A track chunk that claims more bytes than the file has.
        "spoor_te_lang.mid": header(1) + b"MTrk" + struct.pack(">I", 100000) + good[first_track + 8 : second_track],
        # A meta event whose length runs past the end of its track.
        "meta_te_lang.mid": header(1) + chunk(b"MTrk", b"\x00\xff\x03\x7f\x7fabc\x00\xff\x2f\x00"),
        # A data byte with no status before it.
        "geen_status.mid": header(1) + chunk(b"MTrk", b"\x00\x40\x40\x00\xff\x2f\x00"),
        # A delta time that never ends.
        "eindeloze_tijd.mid": header(1) + chunk(b"MTrk", b"\xff\xff\xff\xff\xff\x7f\x90\x40\x40"),
        # Only the header.
        "alleen_kop.mid": header(1),
        "leeg.mid": b"",
    }
    for name, data in tunes.items():
        (MIDI / name).write_bytes(data)

    # A WAV whose data chunk claims 200 MB while the file holds one second.
    samples = b"".join(struct.pack("<h", int(8000 * ((i // 50) % 2 * 2 - 1))) for i in range(22050))
    fmt = struct.pack("<HHIIHH", 1, 1, 22050, 44100, 2, 16)
    body = b"WAVE" + b"fmt " + struct.pack("<I", len(fmt)) + fmt + b"data" + struct.pack("<I", 200_000_000) + samples
    (SOUND / "te_lang.wav").write_bytes(b"RIFF" + struct.pack("<I", 0xFFFFFFF0) + body)
    print(f"{len(tunes)} tunes, 1 sound")


if __name__ == "__main__":
    main()

"""A small writer of Standard MIDI Files (format 1), enough for our tunes.

    song = Song(ppq=480)
    song.tempo(0, 120); song.meter(0, 3, 4)
    t = song.track("Melodie", channel=0, program=21)
    t.note(0, 480, 67, 90)   # start tick, length in ticks, key, velocity
    song.save("duits.mid")

Track 0 carries the tempo map, the meter and the song's name; every other track one
instrument on its own channel. Events are sorted so that a note-off comes before a
note-on at the same tick, so repeated notes never swallow each other.
"""

import struct


def varlen(n):
    """MIDI variable-length quantity."""
    if n < 0:
        raise ValueError("negative delta time")
    out = [n & 0x7F]
    n >>= 7
    while n:
        out.append(0x80 | (n & 0x7F))
        n >>= 7
    return bytes(reversed(out))


class Track:
    def __init__(self, name, channel=None, program=None):
        self.channel = channel
        self.events = []  # (tick, order, bytes); order: 0 meta/setup, 1 note-off, 2 note-on
        self._meta(0, 0x03, name.encode("ascii"))
        if program is not None:
            self.program(0, program)

    def _meta(self, tick, kind, data):
        self.events.append((tick, 0, bytes([0xFF, kind]) + varlen(len(data)) + data))

    def program(self, tick, program):
        self.events.append((tick, 0, bytes([0xC0 | self.channel, program])))

    def control(self, tick, number, value):
        self.events.append((tick, 0, bytes([0xB0 | self.channel, number, value])))

    def note(self, start, length, key, velocity):
        if not (0 <= key <= 127 and 1 <= velocity <= 127 and length > 0):
            raise ValueError(f"bad note {key} {velocity} {length}")
        self.events.append((start, 2, bytes([0x90 | self.channel, key, velocity])))
        self.events.append((start + length, 1, bytes([0x80 | self.channel, key, 0])))

    def end(self):
        return max((t for t, _, _ in self.events), default=0)

    def encode(self, end_tick):
        body = bytearray()
        now = 0
        for tick, _, data in sorted(self.events, key=lambda e: (e[0], e[1])):
            body += varlen(tick - now) + data
            now = tick
        body += varlen(max(0, end_tick - now)) + b"\xFF\x2F\x00"
        return b"MTrk" + struct.pack(">I", len(body)) + bytes(body)


class Song:
    def __init__(self, name, ppq=480):
        self.ppq = ppq
        self.conductor = Track(name)
        self.tracks = []
        self._tempos = []  # (tick, bpm) for seconds()

    def tempo(self, tick, bpm):
        us = int(round(60_000_000 / bpm))
        self.conductor._meta(tick, 0x51, us.to_bytes(3, "big"))
        self._tempos.append((tick, bpm))

    def meter(self, tick, num, den):
        self.conductor._meta(tick, 0x58, bytes([num, den.bit_length() - 1, 24, 8]))

    def track(self, name, channel, program, volume=100, pan=64, reverb=40):
        t = Track(name, channel, program)
        t.control(0, 7, volume)
        t.control(0, 10, pan)
        t.control(0, 91, reverb)
        self.tracks.append(t)
        return t

    def end(self):
        return max([t.end() for t in self.tracks] + [self.conductor.end()])

    def seconds(self):
        """Playing time up to the last note-off."""
        end = self.end()
        tempos = sorted(self._tempos) or [(0, 120)]
        total, last_tick, bpm = 0.0, 0, 120.0
        for tick, new_bpm in tempos:
            if tick > end:
                break
            total += (tick - last_tick) / self.ppq * 60 / bpm
            last_tick, bpm = tick, new_bpm
        return total + (end - last_tick) / self.ppq * 60 / bpm

    def encode(self):
        # A short tail after the last note lets the reverb ring out.
        end = self.end() + self.ppq
        tracks = [self.conductor] + self.tracks
        head = b"MThd" + struct.pack(">IHHH", 6, 1, len(tracks), self.ppq)
        return head + b"".join(t.encode(end) for t in tracks)

    def save(self, path):
        with open(path, "wb") as f:
            f.write(self.encode())

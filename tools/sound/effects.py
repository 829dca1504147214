"""The short sound effects of the exercises, synthesised from scratch.

Every effect blocks its window while it plays, so all of them are short: the
clicks stay well under 0.2 s, the right/wrong sounds under a second. Each one
starts and ends on silence (soft attack, faded tail), peaks at -3 dBFS at most
and has about the same loudness as the others.
"""

import wave

import numpy as np

RATE = 44100
PEAK = 0.7  # about -3 dBFS at most: never clipping
LOUDNESS = 0.17  # RMS cap, so pure tones are not louder than the bells


def _t(seconds):
    return np.arange(int(round(seconds * RATE))) / RATE


def _env(n, attack, release, decay=None):
    """Attack ramp, optional exponential decay, raised-cosine release to zero."""
    t = np.arange(n) / RATE
    e = np.ones(n)
    a = max(1, int(attack * RATE))
    e[:a] = 0.5 - 0.5 * np.cos(np.pi * np.arange(a) / a)
    if decay:
        e *= np.exp(-t / decay)
    r = max(1, int(release * RATE))
    e[-r:] *= 0.5 + 0.5 * np.cos(np.pi * np.arange(r) / r)
    e[-1] = 0.0
    e[0] = 0.0
    return e


def _bell(freq, seconds, decay, partials=((1, 1.0), (2, 0.35), (3, 0.12), (4.2, 0.05))):
    """A soft bell/marimba-like note: a few partials, each decaying faster than the last."""
    t = _t(seconds)
    out = np.zeros_like(t)
    for k, (mult, amp) in enumerate(partials):
        out += amp * np.sin(2 * np.pi * freq * mult * t) * np.exp(-t * (1 + k) / decay)
    return out * _env(len(t), 0.004, 0.03)


def _tone(freq, seconds, shape="sine", attack=0.01, release=0.05, decay=None, vibrato=0.0):
    t = _t(seconds)
    f = freq * (1 + vibrato * np.sin(2 * np.pi * 5.5 * t))
    phase = 2 * np.pi * np.cumsum(f) / RATE
    if shape == "sine":
        w = np.sin(phase)
    elif shape == "triangle":
        w = 2 / np.pi * np.arcsin(np.sin(phase))
    elif shape == "soft":  # sine with a little second and third harmonic: warm, not buzzy
        w = np.sin(phase) + 0.25 * np.sin(2 * phase) + 0.08 * np.sin(3 * phase)
    else:
        raise ValueError(shape)
    return w * _env(len(t), attack, release, decay)


def _glide(f0, f1, seconds, attack=0.01, release=0.06, curve=1.0):
    t = _t(seconds)
    x = (t / seconds) ** curve
    f = f0 * (f1 / f0) ** x  # exponential glide sounds even to the ear
    phase = 2 * np.pi * np.cumsum(f) / RATE
    w = np.sin(phase) + 0.2 * np.sin(2 * phase)
    return w * _env(len(t), attack, release)


def _seq(parts, total=None):
    """Mixes (start_seconds, samples) pairs into one buffer."""
    end = max(int(round(s * RATE)) + len(x) for s, x in parts)
    if total:
        end = max(end, int(round(total * RATE)))
    out = np.zeros(end)
    for s, x in parts:
        i = int(round(s * RATE))
        out[i:i + len(x)] += x
    return out


def _lowpass(x, cutoff):
    """One-pole low-pass, enough to take the edge off noise."""
    a = np.exp(-2 * np.pi * cutoff / RATE)
    y = np.empty_like(x)
    acc = 0.0
    for i, v in enumerate(x):
        acc = (1 - a) * v + a * acc
        y[i] = acc
    return y


def klik():
    # A soft "tick": a short burst of filtered noise over a quick high sine.
    rng = np.random.default_rng(7)
    n = int(0.035 * RATE)
    noise = _lowpass(rng.standard_normal(n), 3500) * 0.6
    t = np.arange(n) / RATE
    tick = np.sin(2 * np.pi * 2200 * t) * 0.8
    return (noise + tick) * _env(n, 0.0015, 0.012, decay=0.006)


def klik2():
    # A wooden "tok": a sine that drops in pitch, like a wood block.
    t = _t(0.06)
    f = 1400 * np.exp(-t / 0.02) + 700
    phase = 2 * np.pi * np.cumsum(f) / RATE
    w = np.sin(phase) + 0.3 * np.sin(2 * phase)
    return w * _env(len(t), 0.001, 0.015, decay=0.015)


def blip():
    # A rising blip, bright and friendly.
    return _glide(700, 1400, 0.09, attack=0.004, release=0.03, curve=0.7)


def goed():
    # Right answer: a quick rising arpeggio C6 E6 G6 C7 on a bell.
    notes = [1046.5, 1318.5, 1568.0, 2093.0]
    parts = [(i * 0.085, _bell(f, 0.35 if i == 3 else 0.22, 0.12 if i == 3 else 0.07) * (0.8 if i < 3 else 1.0))
             for i, f in enumerate(notes)]
    return _seq(parts)


def fout():
    # Wrong answer: two soft low notes going down, "bom-bom", not harsh.
    a = _tone(392.0, 0.2, "soft", attack=0.01, release=0.08, decay=0.25)
    b = _tone(311.1, 0.32, "soft", attack=0.01, release=0.15, decay=0.3)
    return _seq([(0.0, a), (0.2, b)])


def toon():
    # A single clear chime (A5 with a fifth above), ringing out.
    t = _t(0.5)
    w = (np.sin(2 * np.pi * 880 * t) * np.exp(-t / 0.18)
         + 0.3 * np.sin(2 * np.pi * 1320 * t) * np.exp(-t / 0.12)
         + 0.12 * np.sin(2 * np.pi * 1760 * t) * np.exp(-t / 0.08))
    return w * _env(len(t), 0.003, 0.08)


def uhoh():
    # "Uh-oh": a falling minor third with a slight vocal wobble.
    a = _tone(523.3, 0.17, "soft", attack=0.015, release=0.05, vibrato=0.004)
    b = _tone(440.0, 0.32, "soft", attack=0.015, release=0.14, vibrato=0.006, decay=0.4)
    return _seq([(0.0, a), (0.22, b)])


def goed2():
    # Right answer in the description exercise: a little "ta-daa" on a major chord.
    short = sum(_bell(f, 0.14, 0.05) for f in (784.0, 988.0))
    chord = sum(_bell(f, 0.5, 0.16) * g for f, g in ((1046.5, 1.0), (1318.5, 0.7), (1568.0, 0.6)))
    return _seq([(0.0, short * 0.7), (0.13, chord)])


def fout2():
    # Wrong answer in the description exercise: a soft falling "wah-wah".
    a = _glide(466.2, 415.3, 0.2, attack=0.02, release=0.05)
    b = _glide(415.3, 311.1, 0.4, attack=0.02, release=0.16, curve=1.5)
    return _seq([(0.0, a), (0.2, b)])


EFFECTS = {
    "klik.wav": klik,
    "klik2.wav": klik2,
    "blip.wav": blip,
    "goed.wav": goed,
    "fout.wav": fout,
    "toon.wav": toon,
    "uhoh.wav": uhoh,
    "goed2.wav": goed2,
    "fout2.wav": fout2,
}


def render(fn):
    x = fn().astype(np.float64)
    x -= x.mean()  # no DC offset
    x *= _env(len(x), 0.002, 0.004)  # ... and exact silence at both ends again
    x *= min(PEAK / np.max(np.abs(x)), LOUDNESS / np.sqrt(np.mean(x * x)))
    return np.round(x * 32767).astype("<i2")


def write_wav(path, samples):
    with wave.open(str(path), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(samples.tobytes())


def make(outdir):
    for name, fn in EFFECTS.items():
        write_wav(outdir / name, render(fn))
    return list(EFFECTS)

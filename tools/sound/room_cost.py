#!/usr/bin/python3
"""Counts what the room (reverb) costs in our synthesiser and in FluidSynth, in
instructions per second of audio, under valgrind: unlike time, the count
does not hang on what else the machine is doing.

    /usr/bin/python3 tools/sound/room_cost.py [--render build/bench/render_tune]
        [--font /usr/share/sounds/sf2/TimGM6mb.sf2] [--work DIR] [--tunes a,b]

Each tune is rendered whole by both. Ours: wet, and dry (font and tune with
every reverb send 0, as compare_render.py makes them), where the room has
nothing to do and rests; the room is the difference. FluidSynth: the wet tune
with its reverb on and off. Needs valgrind besides what compare_render.py
needs. Build render_tune as the program is built (RelWithDebInfo).
"""

import argparse
import pathlib
import re
import subprocess
import sys
import tempfile

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import compare_render as cr  # noqa: E402


def instructions(cmd, work):
    """Instructions the command carries out, counted by valgrind."""
    done = subprocess.run(["valgrind", "--tool=callgrind", f"--callgrind-out-file={work}/callgrind.%p", *map(str, cmd)],
                          capture_output=True, text=True)
    found = re.search(r"Collected\s*:\s*(\d+)", done.stderr)
    if done.returncode != 0 or not found:
        sys.exit(f"{' '.join(map(str, cmd))}: {done.stderr.strip()[-2000:]}")
    return int(found.group(1))


def seconds(path):
    return len(cr.read_wav(path)) / cr.RATE


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--render", default=str(cr.ROOT / "build" / "bench" / "render_tune"))
    ap.add_argument("--font", default="/usr/share/sounds/sf2/TimGM6mb.sf2")
    ap.add_argument("--work")
    ap.add_argument("--tunes", default="pipeswed,furelise2")
    args = ap.parse_args()
    work = pathlib.Path(args.work or tempfile.mkdtemp(prefix="room_cost."))
    work.mkdir(parents=True, exist_ok=True)
    dry_font = work / "dry.sf2"
    dry_font.write_bytes(cr.dry_font(pathlib.Path(args.font).read_bytes()))
    print(f"{'M instructions per second of audio':<36}{'render':>9}{'room':>9}")
    for tune in args.tunes.split(","):
        wet = cr.ROOT / "data" / "Geluid" / f"{tune}.mid"
        dry = work / f"{tune}.dry.mid"
        dry.write_bytes(cr.dry_tune(wet.read_bytes()))
        ours_wet = instructions([args.render, wet, args.font, work / "ours.wav"], work)
        length = seconds(work / "ours.wav")
        ours_dry = instructions([args.render, dry, dry_font, work / "ours.dry.wav"], work)
        ref = cr.reference(args.font, wet, work / "ref.wav")
        ref_on = instructions(ref, work)
        ref_length = seconds(work / "ref.wav")
        ref_off = instructions(ref[:1] + ["-o", "synth.reverb.active=0"] + ref[1:], work)
        print(f"{tune + ' ours':<36}{ours_wet / length / 1e6:>9.1f}{(ours_wet - ours_dry) / length / 1e6:>9.1f}")
        print(f"{tune + ' FluidSynth':<36}{ref_on / ref_length / 1e6:>9.1f}{(ref_on - ref_off) / ref_length / 1e6:>9.1f}")


if __name__ == "__main__":
    main()

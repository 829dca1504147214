"""The spoken dictation words and the word lists that go with them.

Each dictation window speaks entry k of its table for line k of its word list, and judges
the answer against field 1 of that line; nothing in the program compares the two, so both
are made here from the one table below.

Speech: espeak-ng with its Dutch voice, a little slower than its default for young
listeners, then trimmed of silence and levelled by sox and encoded by lame as mono MP3.
"""

import pathlib
import subprocess
import tempfile

# Window and level -> the 20 spoken entries, in line order ("31A" = 3A at level 1).
TABLES = {
    "31A": [
        "lamp", "muts", "kers", "wolk", "pink", "jurk", "slot", "berg", "hark", "melk",
        "ring", "stok", "bank", "fles", "kist", "lach", "verf", "bord", "slak", "bril",
    ],
    "31B": [
        "soep", "riem", "duim", "fout", "twee", "boek", "deur", "kaas", "hoed", "drie",
        "voet", "raam", "muis", "poot", "vuur", "haan", "duif", "tien", "veer", "boer",
    ],
    "32A": [
        "nacht", "strik", "merel", "plank", "paars", "asbak", "zwart", "brood", "anker", "speld",
        "maart", "storm", "paard", "krant", "lente", "schip", "beter", "kring", "markt", "wafel",
    ],
    "32B": [
        "brief", "vuist", "dorst", "barst", "groen", "fiets", "bruin", "lepel", "ajuin", "helft",
        "trein", "april", "druif", "clown", "stoel", "friet", "broek", "blauw", "fluit", "straf",
    ],
    "33A": [
        "tomaat", "citroen", "zwemles", "zondag", "reiger", "ijsbeer", "trommel", "zwaard", "varken",
        "tijger", "oktober", "gedrag", "schoen", "cirkel", "gitaar", "raampje", "olifant", "schaats",
        "cactus", "herfst",
    ],
    "33B": [
        "kapstok", "gordijn", "klimrek", "goudvis", "gedicht", "theepot", "monster", "bergtop",
        "afstand", "vreugde", "kauwgom", "zakdoek", "bedrijf", "voetbal", "zakgeld", "rijkdom",
        "gebruik", "tuinpad", "vuilnis", "gesprek",
    ],
}

# Words the Dutch voice stresses or sounds wrongly, given as its phonemes instead.
PHONEMES = {
    "merel": "[[m'e:r@l]]",
    "ajuin": "[[a:j'Wyn]]",
    "clown": "[[kl'VUn]]",
    "gitaar": "[[Qit'a:r]]",
    "bergtop": "[[b'ErxtOp]]",
    "zakdoek": "[[z'Agduk]]",
    "zwemles": "[[zv#'EmlEs]]",
    "ijsbeer": "[[_|'EIzb,e:r]]",
    "olifant": "[[_|'o:lif,Ant]]",
}

SPEED = 140  # words per minute (espeak-ng's default is 175)


def all_words():
    return [w for table in TABLES.values() for w in table]


def speak(word, mp3):
    with tempfile.TemporaryDirectory() as tmp:
        raw = pathlib.Path(tmp) / "raw.wav"
        clean = pathlib.Path(tmp) / "clean.wav"
        subprocess.run(["espeak-ng", "-v", "nl", "-s", str(SPEED), "-w", str(raw),
                        PHONEMES.get(word, word)], check=True)
        # Trim the silence before (and after) the word, level it, fade its edges and
        # leave a short tail so the last sound is not cut off by the decoder.
        subprocess.run(["sox", "-R", str(raw), "-c", "1", "-r", "22050", str(clean),
                        "silence", "1", "0.01", "0.5%", "reverse", "silence", "1", "0.01", "0.5%",
                        "fade", "q", "0.02", "reverse", "fade", "q", "0.005", "norm", "-1",
                        "pad", "0", "0.05"], check=True)
        subprocess.run(["lame", "--quiet", "-m", "m", "-b", "48", "--resample", "22.05", "-t",
                        "--noreplaygain", str(clean), str(mp3)], check=True)


def make_mp3(outdir):
    words = all_words()
    assert len(words) == len(set(words)), "a word appears twice"
    for word in words:
        speak(word, outdir / f"{word}.mp3")
    return words


def make_lists(datadir):
    """woorden31A.txt ... woorden33B.txt: field 0 names the spoken file, field 1 is the word."""
    made = []
    for name, table in TABLES.items():
        assert len(table) == 20
        lines = "".join(f"{w}.mp3|{w}\r\n" for w in table)
        path = datadir / f"woorden{name}.txt"
        path.write_bytes(lines.encode("cp1252"))
        made.append(path.name)
    return made

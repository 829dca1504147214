"""A word list as the program reads it: Windows-1252, every line ended by CR LF."""


def encode(lines):
    return "".join(line + "\r\n" for line in lines).encode("cp1252")


def write(path, lines):
    """Writes the list to path and gives back its bytes."""
    raw = encode(lines)
    with open(path, "wb") as fh:
        fh.write(raw)
    return raw

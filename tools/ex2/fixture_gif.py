#!/usr/bin/python3
"""Writes tests/fixtures/ex2/drie.gif: three frames of 100, 200 and 300 ms.

Run from the repository root: /usr/bin/python3 tools/ex2/fixture_gif.py
"""
from PIL import Image

colours = [(200, 0, 0), (0, 160, 0), (0, 0, 200)]
frames = [Image.new("RGB", (12, 8), c).convert("P") for c in colours]
frames[0].save("tests/fixtures/ex2/drie.gif", save_all=True, append_images=frames[1:],
               duration=[100, 200, 300], loop=0, optimize=False, disposal=1)

#!/usr/bin/python3
"""Makes the program's own bold Chinese faces, assets/fonts/*.otf.

Usage: tools/subset_fonts.py [SOURCE_FOLDER]

Every bold text of the program is drawn in one of two faces cut down from
Noto Serif CJK SC Bold and Noto Sans CJK SC Bold to the characters the
program writes: every character outside ASCII in its sources, with ASCII,
Latin-1, general and CJK punctuation and the full-width forms. The whole
faces spread each character's outline over a file of 20 MB and more, and
reading a few hundred characters from it keeps several megabytes of it in
the program's memory; the cut-down faces are a quarter of a megabyte each.
A character missing from them is still drawn, from the installed face.

Run it again whenever a text with a new character is added (the test
Fonts.EveryCharacterOfTheProgramIsInItsOwnFaces says so), then commit the
faces. It needs python3-fonttools and fonts-noto-cjk.
"""
import os
import sys

from fontTools import subset
from fontTools.ttLib import TTCollection

NOTO = "/usr/share/fonts/opentype/noto"
# (file, the face's name in it, our name for the cut-down face)
FACES = [
    ("NotoSerifCJK-Bold.ttc", "Noto Serif CJK SC", "Suanyuan Serif"),
    ("NotoSansCJK-Bold.ttc", "Noto Sans CJK SC", "Suanyuan Sans"),
]
# Characters the program makes rather than writes: spaces it puts into
# captions, minus and times signs, full-width digits and commas.
RANGES = [(0x20, 0x7E), (0xA0, 0xFF), (0x2000, 0x206F), (0x2212, 0x2212),
          (0x3000, 0x303F), (0xFF00, 0xFFEF), (0xFFFD, 0xFFFD)]
# Where the program's texts are (with main.cpp); tests and generated files
# are not.
FOLDERS = ["assets", "comparing", "drills", "exercise", "numbers", "platform",
           "shell", "wordproblems"]


def program_sources(root):
    yield os.path.join(root, "main.cpp")
    for folder in FOLDERS:
        for path, _, files in os.walk(os.path.join(root, folder)):
            for name in files:
                if name.endswith((".cpp", ".h")):
                    yield os.path.join(path, name)


def program_characters(root):
    chars = set()
    for source in program_sources(root):
        with open(source, encoding="utf-8") as f:
            chars.update(c for c in f.read() if ord(c) > 0x7E)
    for first, last in RANGES:
        chars.update(chr(c) for c in range(first, last + 1))
    return chars


def face_index(path, family):
    collection = TTCollection(path, lazy=True)
    for i, font in enumerate(collection.fonts):
        if font["name"].getDebugName(1) == family:
            return i
    sys.exit(f"{path} has no face {family}")


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    chars = program_characters(root)
    out = os.path.join(root, "assets", "fonts")
    os.makedirs(out, exist_ok=True)
    for file, family, ours in FACES:
        path = os.path.join(NOTO, file)
        options = subset.Options()
        options.layout_features = ["*"]
        options.font_number = face_index(path, family)
        font = subset.load_font(path, options)
        cutter = subset.Subsetter(options)
        cutter.populate(unicodes=sorted(ord(c) for c in chars))
        cutter.subset(font)
        # A face of our own takes a name of its own, beside the installed one.
        compact = family.replace(" ", "").replace("SC", "sc")
        for record in font["name"].names:
            if record.nameID in (1, 3, 4, 6, 16):
                text = record.toUnicode().replace(family, ours).replace(compact, ours.replace(" ", ""))
                record.string = text
        target = os.path.join(out, ours.replace(" ", "") + "-Bold.otf")
        subset.save_font(font, target, options)
        print(f"{target}: {len(chars)} characters, {os.path.getsize(target) // 1024} kB")


if __name__ == "__main__":
    main()

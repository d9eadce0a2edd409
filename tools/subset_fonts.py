#!/usr/bin/python3
"""Makes the program's own bold Chinese faces.

Usage: tools/subset_fonts.py [SOURCE_FOLDER]
       tools/subset_fonts.py --build OUT_FOLDER [SOURCE_FOLDER]

The first form cuts the faces into assets/fonts/ of the sources. The second
is what every build runs: it writes the faces the program is built with into
OUT_FOLDER, the committed ones from assets/fonts/ when they have every
character the sources write, else faces cut afresh, so that a new text needs
no step of its own. The same characters always give the same bytes.

Every bold text of the program is drawn in one of two faces cut down from
Noto Serif CJK SC Bold and Noto Sans CJK SC Bold to the characters the
program writes: every character outside ASCII in its sources, with ASCII,
Latin-1, general and CJK punctuation and the full-width forms. The whole
faces spread each character's outline over a file of 20 MB and more, and
reading a few hundred characters from it keeps several megabytes of it in
the program's memory; the cut-down faces are a quarter of a megabyte each.
A character missing from them is still drawn, from the installed face.

The build does this by itself; commit the faces cut into the sources
(the first form) to spare later builds the cutting. It needs
python3-fonttools and fonts-noto-cjk.
"""
import filecmp
import os
import shutil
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
           "questions", "shell", "wordproblems"]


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


def face_file(ours):
    return ours.replace(" ", "") + "-Bold.otf"


# Beside the faces: the characters they were cut for, one line.
CHARACTERS = "characters.txt"


def cut_for(folder):
    try:
        with open(os.path.join(folder, CHARACTERS), encoding="utf-8") as f:
            return set(f.read().rstrip("\n"))
    except OSError:
        return set()


def cut(chars, out):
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
        target = os.path.join(out, face_file(ours))
        subset.save_font(font, target, options)
        print(f"{target}: {len(chars)} characters, {os.path.getsize(target) // 1024} kB")
    with open(os.path.join(out, CHARACTERS), "w", encoding="utf-8") as f:
        f.write("".join(sorted(chars)) + "\n")


def build(out, root):
    """Writes the faces to build with into `out`, touching each."""
    chars = program_characters(root)
    committed = os.path.join(root, "assets", "fonts")
    if chars <= cut_for(committed):
        os.makedirs(out, exist_ok=True)
        for _, _, ours in FACES:
            source, target = os.path.join(committed, face_file(ours)), os.path.join(out, face_file(ours))
            if not os.path.exists(target) or not filecmp.cmp(source, target, shallow=False):
                shutil.copyfile(source, target)
    else:
        print("The sources write characters the faces in assets/fonts lack; cutting them afresh "
              "(tools/subset_fonts.py puts them into the sources)")
        cut(chars, out)
    for _, _, ours in FACES:
        os.utime(os.path.join(out, face_file(ours)))


def main():
    args = sys.argv[1:]
    if args[:1] == ["--build"]:
        root = args[2] if len(args) > 2 else os.path.join(os.path.dirname(__file__), "..")
        build(args[1], root)
        return
    root = args[0] if args else os.path.join(os.path.dirname(__file__), "..")
    cut(program_characters(root), os.path.join(root, "assets", "fonts"))


if __name__ == "__main__":
    main()

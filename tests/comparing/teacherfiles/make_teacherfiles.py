#!/usr/bin/env python3
"""Writes the teachers' question files that the tests read: the same few
questions saved the ways a teacher's editor saves them. Run it in this folder
after changing it, and commit what it writes."""
import os

def write(path, data):
    os.makedirs(os.path.dirname(path) or ".", exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)

# The "Unicode" of Windows editors: UTF-16, little-endian, with its mark and CRLF.
write("utf16le/paixu.txt", "\ufeff23,5,17,9,30,41325\r\n12,8,15,3,20,32415\r\n".encode("utf-16-le"))
# The same, big-endian.
write("utf16be/findnum.txt", "\ufeff33,55,99,44,10,85,15,25,77,5\n".encode("utf-16-be"))
# UTF-8 with a byte order mark and CRLF line ends.
write("utf8bom/comp4.txt", "\ufeff45,102,7,96,33,60,78,15,27,645139827\r\n".encode("utf-8"))
# The "ANSI" of a Chinese desktop, with a card written in words.
write("gbk/findnum.txt", '33,"五十五",99,44,10,85,15,25,77,4\r\n'.encode("gbk"))
# Typed with a Chinese input method: full-width digits and commas.
write("fullwidth/paixu.txt", "２３，５，１７，９，３０，４１３２５\n".encode("utf-8"))
# A teacher's copy whose name an editor capitalised.
write("home/suanyuan/Paixu.txt", b"7,2,9,4,5,41523\n")
# Two copies whose names differ in letter case only.
write("both/suanyuan/paixu.txt", b"7,2,9,4,5,41523\n")
write("both/suanyuan/PAIXU.TXT", b"1,2,3,4,5,12345\n")
# Two hundred questions, of which the program reads fifty.
write("many/paixu.txt", b"".join(b"%d,%d,%d,%d,%d,12345\n" % (i, i + 1, i + 2, i + 3, i + 4) for i in range(1, 201)))
# Neither UTF-8 nor GB18030: a byte that starts no character in either.
write("wrong/paixu.txt", b"23,5,17,9,30,41325\xff\n")
# UTF-16 without its mark.
write("nomark/comp4.txt", "45,102,7,96,33,60,78,15,27,645139827\n".encode("utf-16-le"))

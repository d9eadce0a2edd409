#!/usr/bin/env python3
"""Peak memory of the program against a minimal Qt Widgets program.

Usage: bench/memory.py BUILD_FOLDER [SWITCHES]. Runs, offscreen, the minimal
Qt Widgets program BUILD_FOLDER/bench_qt_minimal and BUILD_FOLDER/bench_memory:
the program at its start screen, after opening every window once, and after
SWITCHES (default 2000) switches between menus and windows, at the windows'
design size, at the scales the program fits them to on a 1920x1080 and a
3840x2160 screen, and full screen on a 3840x2160 screen. Prints each peak (VmHWM) and its ratio to
the minimal program's; every figure is the median of three runs.
"""
import os
import subprocess
import sys


def peak(program, *args):
    """The median peak of three runs, in kB."""
    env = dict(os.environ, QT_QPA_PLATFORM=os.environ.get("QT_QPA_PLATFORM", "offscreen"))
    runs = []
    for _ in range(3):
        out = subprocess.run([program, *args], env=env, capture_output=True, text=True, check=True).stdout
        runs.append(int(out.strip().splitlines()[-1]))
    return sorted(runs)[1]


def main() -> int:
    folder = sys.argv[1] if len(sys.argv) > 1 else "build"
    switches = sys.argv[2] if len(sys.argv) > 2 else "2000"
    probe = os.path.join(folder, "bench_memory")
    qt = peak(os.path.join(folder, "bench_qt_minimal"))
    print(f"minimal Qt Widgets program: {qt / 1024:.1f} MB")
    start = peak(probe, "start")
    print(f"start screen: {start / 1024:.1f} MB, {start / qt:.2f}x")
    for scale in ("1", "fit:1920x1080", "fit:3840x2160", "full"):
        for label, args in (("every window opened once", ["once", scale]),
                            (f"after {switches} switches", ["switches", switches, scale])):
            kb = peak(probe, *args)
            print(f"scale {scale}, {label}: {kb / 1024:.1f} MB, {kb / qt:.2f}x")
    return 0


if __name__ == "__main__":
    sys.exit(main())

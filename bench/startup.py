#!/usr/bin/env python3
"""Times the program's start up to the start screen's first paint.

Usage: bench/startup.py BUILD_FOLDER [RUNS]. Launches BUILD_FOLDER/bench_startup
(which starts exactly like the program) RUNS times, offscreen, and prints the
median and the spread of the time from launching the process to the end of
the first paint.
"""
import os
import statistics
import subprocess
import sys
import time


def main() -> int:
    folder = sys.argv[1] if len(sys.argv) > 1 else "build"
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 21
    probe = os.path.join(folder, "bench_startup")
    env = dict(os.environ, QT_QPA_PLATFORM=os.environ.get("QT_QPA_PLATFORM", "offscreen"))
    times = []
    for _ in range(runs):
        start = time.time_ns()
        out = subprocess.run([probe], env=env, capture_output=True, text=True, check=True).stdout
        painted = int(out.strip().splitlines()[-1])
        times.append((painted - start) / 1e6)
    times.sort()
    print(f"first paint after launch: median {statistics.median(times):.1f} ms, "
          f"min {times[0]:.1f} ms, max {times[-1]:.1f} ms over {runs} runs")
    return 0


if __name__ == "__main__":
    sys.exit(main())

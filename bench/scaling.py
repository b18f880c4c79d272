#!/usr/bin/env python3
"""How the compile time grows with the size of a source, with and without
debugger information (-v):

    scaling.py XQ32 [RUNS]        (default 5 runs per measurement)

compiles sources of 4,000 to 32,000 one-line procedures (each calls a
one-byte command), each size doubling the last, and prints the median CPU
time (user and system, of the compiler process alone) for each size, with
and without -v, and the factor from one size to the next. A compile whose
work grows with the size of the source doubles its time with the size
(factor near 2); a factor near 4 means that some step redoes work for every
line compiled so far.

CPU time rather than elapsed time: the machine is shared, and CPU time moves
little with its load. The compiled macros go to /dev/shm when there is one.
"""

import os
import statistics
import subprocess
import sys
import tempfile

SIZES = [4000, 8000, 16000, 32000]


def write_source(path, procedures):
    with open(path, "w") as f:
        # The procedures are never called: their notes would fill the console.
        f.write("#warning DeclaredButNeverUsed 0\n")
        for i in range(procedures):
            f.write(f"proc P{i}()\n    Left()\nend\n")


def cpu_seconds(argv):
    proc = subprocess.Popen(argv, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _pid, status, usage = os.wait4(proc.pid, 0)
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"scaling.py: {' '.join(argv)} failed")
    return usage.ru_utime + usage.ru_stime


def main(argv):
    if len(argv) < 2:
        sys.exit(__doc__)
    xq32 = os.path.abspath(argv[1])
    runs = int(argv[2]) if len(argv) > 2 else 5
    out_base = "/dev/shm" if os.path.isdir("/dev/shm") else None
    with tempfile.TemporaryDirectory() as work, tempfile.TemporaryDirectory(dir=out_base) as out:
        print(f"{'procedures':>10}  {'without -v':>12}  {'factor':>6}  {'with -v':>12}  {'factor':>6}")
        previous = {}
        for size in SIZES:
            source = os.path.join(work, f"p{size}.s")
            write_source(source, size)
            row = f"{size:>10}"
            for options in ([], ["-v"]):
                key = " ".join(options)
                times = [cpu_seconds([xq32, "-q"] + options + [source, os.path.join(out, "p.mac")])
                         for _ in range(runs)]
                median = statistics.median(times)
                factor = f"{median / previous[key]:6.2f}" if key in previous else " " * 6
                previous[key] = median
                row += f"  {median * 1000:9.1f} ms  {factor}"
            print(row)


if __name__ == "__main__":
    main(sys.argv)

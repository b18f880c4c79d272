#!/usr/bin/env python3
"""Times commands side by side and reports medians, ratios and peak memory.

    measure.py WORKDIR RUNS

Reads the benchmark set-up from environment variables written by bench/run
(XQ32, LUAC, and the generated files under WORKDIR) and prints the report.

Times come from hyperfine when it is installed (one hyperfine run per
comparison, so both commands of a ratio are measured in the same run,
interleaved with its warm-up); otherwise from an equivalent loop here, which
alternates the commands and takes the median of each. Peak memory is the
maximum resident size of the process (for the batch run: of the largest
child), as GNU time reports it.
"""

import json
import os
import shlex
import shutil
import statistics
import subprocess
import sys
import time

# The targets: ratio of times, and the memory ceiling.
LARGEST_VS_LUAC = 0.5
SMALL_VS_TRUE = 2.0
MEMORY_LIMIT_KB = 8 * 1024


def spawn_wait(argv, cwd):
    """Runs argv with its output discarded; returns (seconds, maxrss in KB)."""
    devnull = os.open(os.devnull, os.O_RDWR)
    start = time.perf_counter()
    pid = os.fork()
    if pid == 0:  # the child: output to /dev/null, then exec
        try:
            os.chdir(cwd)
            os.dup2(devnull, 0)
            os.dup2(devnull, 1)
            os.dup2(devnull, 2)
            os.execv(argv[0], argv)
        finally:
            os._exit(127)
    _, status, usage = os.wait4(pid, 0)
    elapsed = time.perf_counter() - start
    os.close(devnull)
    if os.waitstatus_to_exitcode(status) not in (0, 1):
        sys.exit(f"measure.py: {' '.join(argv)} failed ({status})")
    return elapsed, usage.ru_maxrss


def medians(commands, cwd, runs):
    """Median wall time in seconds of each command (argv lists)."""
    hyperfine = shutil.which("hyperfine")
    if hyperfine:
        out = os.path.join(cwd, "hyperfine.json")
        args = [hyperfine, "-N", "--style", "none", "--warmup", "5", "--runs", str(runs),
                "--export-json", out]
        args += [shlex.join(c) for c in commands]
        subprocess.run(args, cwd=cwd, check=True, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL)
        with open(out) as f:
            results = json.load(f)["results"]
        return [r["median"] for r in results]
    times = [[] for _ in commands]
    for _ in range(5):
        for c in commands:
            spawn_wait(c, cwd)
    for _ in range(runs):
        for i, c in enumerate(commands):
            times[i].append(spawn_wait(c, cwd)[0])
    return [statistics.median(t) for t in times]


def peak_kb(argv, cwd):
    """The largest maximum resident size over three runs, from GNU time: a
    child forked by this Python process would carry Python's own resident
    size into the figure."""
    gnu_time = "/usr/bin/time"
    if not os.access(gnu_time, os.X_OK):
        return max(spawn_wait(argv, cwd)[1] for _ in range(3))
    out = os.path.join(cwd, "maxrss.txt")
    peak = 0
    for _ in range(3):
        subprocess.run([gnu_time, "-f", "%M", "-o", out] + argv, cwd=cwd,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        with open(out) as f:
            peak = max(peak, int(f.read().split()[-1]))
    return peak


def instructions(argv, cwd):
    """Instructions executed (user space, dynamic loader included), counted by
    callgrind: a figure that the load of a shared machine does not move.
    None without valgrind."""
    valgrind = shutil.which("valgrind")
    if not valgrind:
        return None
    run = subprocess.run([valgrind, "--tool=callgrind", "--callgrind-out-file=/dev/null"] + argv,
                         cwd=cwd, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    for line in run.stderr.splitlines():
        if "refs:" in line:
            return int(line.split("refs:")[1].replace(",", "").strip())
    return None


def ms(seconds):
    return f"{seconds * 1000:8.3f} ms"


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    work, runs = sys.argv[1], int(sys.argv[2])
    xq32, luac = os.environ["XQ32"], os.environ["LUAC"]
    true = shutil.which("true") or "/bin/true"
    big_dir = os.path.join(work, "big")
    small_dir = os.path.join(work, "small")
    batch_dir = os.path.join(work, "batch")
    out_dir = os.path.join(work, "out")
    os.makedirs(out_dir, exist_ok=True)

    big = [xq32, "-q", "big.s", os.path.join(out_dir, "big.mac")]
    big_lua = [luac, "-p", "big.lua"]
    small = [xq32, "-q", "small0.s", os.path.join(out_dir, "small0.mac")]
    single = [xq32, "-q", "small1.s", os.path.join(out_dir, "small1.mac")]
    count = len([n for n in os.listdir(batch_dir) if n.endswith(".s")])
    batch = [xq32, "-q", "*.s", out_dir + "/"]

    t_big, t_lua = medians([big, big_lua], big_dir, runs)
    t_small, t_true = medians([small, [true]], small_dir, runs)
    t_batch, t_single = medians([batch, single], batch_dir, max(5, runs // 4))
    per_file = t_batch / count

    m_big, m_lua = peak_kb(big, big_dir), peak_kb(big_lua, big_dir)
    m_small, m_true = peak_kb(small, small_dir), peak_kb([true], small_dir)
    m_batch = peak_kb(batch, batch_dir)

    with open(os.path.join(big_dir, "big.s.size")) as f:
        code_size = f.read().strip()
    lines = sum(1 for n in os.listdir(big_dir) if n.endswith(".s")
                for _ in open(os.path.join(big_dir, n)))
    lua_lines = sum(1 for _ in open(os.path.join(big_dir, "big.lua")))

    r_big = t_big / t_lua
    r_small = t_small / t_true
    print(f"largest macro ({lines} lines in 5 files, {code_size} bytes of code; "
          f"Lua: {lua_lines} lines)")
    print(f"  xq32          {ms(t_big)}   peak {m_big:6d} KB")
    print(f"  luac5.4 -p    {ms(t_lua)}   peak {m_lua:6d} KB")
    print(f"  ratio xq32 / luac5.4 -p      {r_big:6.2f}   (target <= {LARGEST_VS_LUAC})")
    print("one-procedure macro")
    print(f"  xq32          {ms(t_small)}   peak {m_small:6d} KB")
    print(f"  /bin/true     {ms(t_true)}   peak {m_true:6d} KB")
    print(f"  ratio xq32 / true            {r_small:6.2f}   (target <= {SMALL_VS_TRUE})")
    print(f"batch of {count} small sources (xq32 '*.s')")
    print(f"  whole batch   {ms(t_batch)}   peak {m_batch:6d} KB (largest process)")
    print(f"  per file      {ms(per_file)}")
    print(f"  single run    {ms(t_single)}")
    print(f"  ratio per file / single run  {per_file / t_single:6.2f}")
    peak = max(m_big, m_small, m_batch)
    print(f"peak memory of xq32            {peak} KB   (target < {MEMORY_LIMIT_KB} KB)")
    counts = [instructions(c, d) for c, d in ((big, big_dir), (big_lua, big_dir),
                                                (small, small_dir), ([true], small_dir))]
    if None not in counts:
        print("instructions executed (callgrind; not affected by machine load)")
        print(f"  largest: xq32 {counts[0]:,}, luac5.4 -p {counts[1]:,}, "
              f"ratio {counts[0] / counts[1]:.2f}")
        print(f"  one procedure: xq32 {counts[2]:,}, /bin/true {counts[3]:,}, "
              f"ratio {counts[2] / counts[3]:.2f}")
    held = r_big <= LARGEST_VS_LUAC and r_small <= SMALL_VS_TRUE and peak < MEMORY_LIMIT_KB
    print("targets: " + ("all held" if held else "NOT all held") +
          f" (largest {'ok' if r_big <= LARGEST_VS_LUAC else 'missed'}, "
          f"start-up {'ok' if r_small <= SMALL_VS_TRUE else 'missed'}, "
          f"memory {'ok' if peak < MEMORY_LIMIT_KB else 'missed'})")


if __name__ == "__main__":
    main()

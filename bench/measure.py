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

The compiled macros are written to memory (a directory in /dev/shm, or
XQ32_BENCH_OUT): on a disk file system, writing a file over one that the
previous run wrote waits for the file system (about 3.5 ms on an ext4 virtual
disk, for any program, whatever its size), more than a small macro takes to
compile, and `luac -p` writes nothing. The report also gives the
one-procedure macro written to the work directory, for reference.
"""

import json
import os
import shlex
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

# The goals: ratios of times and of peak memory.
LARGEST_VS_LUAC = 0.5
SMALL_VS_TRUE = 1.3
MEMORY_VS_LUAC = 1.0


def spawn_wait(argv, cwd):
    """Runs argv with its output discarded; returns (seconds, maxrss in KB,
    CPU seconds in user and system mode)."""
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
    return elapsed, usage.ru_maxrss, usage.ru_utime + usage.ru_stime


def timings(commands, cwd, runs):
    """(median wall time, mean CPU time in user and system mode), in seconds,
    of each command (argv lists). The CPU time moves less with the load of
    a shared machine than the wall time: waiting for a processor is not in it."""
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
        return [(r["median"], r["user"] + r["system"]) for r in results]
    times = [[] for _ in commands]
    cpu = [[] for _ in commands]
    for _ in range(5):
        for c in commands:
            spawn_wait(c, cwd)
    for _ in range(runs):
        for i, c in enumerate(commands):
            wall, _, used = spawn_wait(c, cwd)
            times[i].append(wall)
            cpu[i].append(used)
    return [(statistics.median(t), statistics.mean(u)) for t, u in zip(times, cpu)]


def medians(commands, cwd, runs):
    """Median wall time in seconds of each command (argv lists)."""
    return [wall for wall, _ in timings(commands, cwd, runs)]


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


def output_dir(work):
    """Where the compiled macros go (see the module's comment)."""
    chosen = os.environ.get("XQ32_BENCH_OUT")
    if chosen:
        os.makedirs(chosen, exist_ok=True)
        return chosen, False
    if os.path.isdir("/dev/shm") and os.access("/dev/shm", os.W_OK):
        return tempfile.mkdtemp(prefix="xq32-bench-", dir="/dev/shm"), True
    out = os.path.join(work, "out")
    os.makedirs(out, exist_ok=True)
    return out, False


def source_lines(directory, extension):
    return sum(1 for n in os.listdir(directory) if n.endswith(extension)
               for _ in open(os.path.join(directory, n)))


def verdict(ratio, goal):
    return f"<= {goal}: {'held' if ratio <= goal else 'missed'}"


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    work, runs = sys.argv[1], int(sys.argv[2])
    xq32, luac = os.environ["XQ32"], os.environ["LUAC"]
    true = shutil.which("true") or "/bin/true"
    out_dir, temporary = output_dir(work)
    try:
        report(work, runs, xq32, luac, true, out_dir)
    finally:
        if temporary:
            shutil.rmtree(out_dir, ignore_errors=True)


def report(work, runs, xq32, luac, true, out_dir):
    small_dir = os.path.join(work, "small")
    batch_dir = os.path.join(work, "batch")
    rows = []  # (measurement, xq32, peer, ratio, goal text)
    counts = []

    print(f"compiled macros written to {out_dir}")
    shapes = [("big", "the macro that fills the code image"),
              ("many", "260 small procedures in 13 files")]
    for shape, title in shapes:
        d = os.path.join(work, shape)
        cmd = [xq32, "-q", f"{shape}.s", os.path.join(out_dir, f"{shape}.mac")]
        lua = [luac, "-p", f"{shape}.lua"]
        (t_x, c_x), (t_lua, c_lua) = timings([cmd, lua], d, runs)
        m_x, m_lua = peak_kb(cmd, d), peak_kb(lua, d)
        with open(os.path.join(d, f"{shape}.s.size")) as f:
            code_size = f.read().strip()
        files = len([n for n in os.listdir(d) if n.endswith(".s")])
        print(f"{title} ({source_lines(d, '.s')} lines in {files} files, {code_size} bytes "
              f"of code; Lua: {source_lines(d, '.lua')} lines)")
        print(f"  xq32          {ms(t_x)}   peak {m_x:6d} KB")
        print(f"  luac5.4 -p    {ms(t_lua)}   peak {m_lua:6d} KB")
        print(f"  ratio of times               {t_x / t_lua:6.2f}   (goal <= {LARGEST_VS_LUAC})")
        print(f"  ratio of CPU times           {c_x / c_lua:6.2f}   ({ms(c_x).strip()} and "
              f"{ms(c_lua).strip()}, user and system, means)")
        print(f"  ratio of peak memory         {m_x / m_lua:6.2f}   (goal <= {MEMORY_VS_LUAC})")
        rows.append((f"{shape}: time vs luac5.4 -p", ms(t_x), ms(t_lua), t_x / t_lua,
                     LARGEST_VS_LUAC))
        rows.append((f"{shape}: peak memory vs luac5.4 -p", f"{m_x} KB", f"{m_lua} KB",
                     m_x / m_lua, MEMORY_VS_LUAC))
        counts += [(f"{shape}: xq32", cmd, d), (f"{shape}: luac5.4 -p", lua, d)]

    small = [xq32, "-q", "small0.s", os.path.join(out_dir, "small0.mac")]
    (t_small, c_small), (t_true, c_true) = timings([small, [true]], small_dir, runs)
    m_small, m_true = peak_kb(small, small_dir), peak_kb([true], small_dir)
    print("one-procedure macro")
    print(f"  xq32          {ms(t_small)}   peak {m_small:6d} KB")
    print(f"  /bin/true     {ms(t_true)}   peak {m_true:6d} KB")
    print(f"  ratio xq32 / true            {t_small / t_true:6.2f}   (goal <= {SMALL_VS_TRUE})")
    print(f"  ratio of CPU times           {c_small / c_true:6.2f}   ({ms(c_small).strip()} and "
          f"{ms(c_true).strip()}, user and system, means)")
    on_disk = [xq32, "-q", "small0.s", "small0.mac"]
    t_disk = medians([on_disk], small_dir, runs)[0]
    print(f"  xq32 writing beside the source (disk) {ms(t_disk)}, for reference")
    rows.append(("one-procedure macro vs /bin/true", ms(t_small), ms(t_true), t_small / t_true,
                 SMALL_VS_TRUE))
    counts += [("one procedure: xq32", small, small_dir), ("/bin/true", [true], small_dir)]

    count = len([n for n in os.listdir(batch_dir) if n.endswith(".s")])
    batch = [xq32, "-q", "*.s", out_dir + "/"]
    single = [xq32, "-q", "small1.s", os.path.join(out_dir, "small1.mac")]
    t_batch, t_single = medians([batch, single], batch_dir, max(5, runs // 4))
    m_batch = peak_kb(batch, batch_dir)
    per_file = t_batch / count
    print(f"batch of {count} small sources (xq32 '*.s')")
    print(f"  whole batch   {ms(t_batch)}   peak {m_batch:6d} KB (largest process)")
    print(f"  per file      {ms(per_file)}")
    print(f"  single run    {ms(t_single)}")
    print(f"  ratio per file / single run  {per_file / t_single:6.2f}")
    rows.append(("batch: per file vs a single run", ms(per_file), ms(t_single),
                 per_file / t_single, None))

    executed = [(name, instructions(c, d)) for name, c, d in counts]
    if None not in [n for _, n in executed]:
        print("instructions executed (callgrind; not affected by machine load)")
        for name, n in executed:
            print(f"  {name:24s} {n:>14,}")

    print()
    print("| measurement | xq32 | peer | ratio | goal |")
    print("|---|---|---|---|---|")
    held = True
    for name, x, peer, ratio, goal in rows:
        goal_text = verdict(ratio, goal) if goal is not None else ""
        held = held and (goal is None or ratio <= goal)
        print(f"| {name} | {x.strip()} | {peer.strip()} | {ratio:.2f} | {goal_text} |")
    print("goals: " + ("all held" if held else "NOT all held"))


if __name__ == "__main__":
    main()

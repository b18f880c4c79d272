#!/usr/bin/env python3
"""Times commands side by side and reports medians, ratios and peak memory.

    measure.py WORKDIR RUNS

Reads the benchmark set-up from environment variables written by bench/run
(XQ32, LUAC, XQ32_BEFORE, and the generated files under WORKDIR) and prints
the report: every figure that has a goal is printed with it, in wall-clock
time with the outputs on the disk, in wall-clock time with the outputs in
memory, and in instructions executed.

Times come from hyperfine when it is installed (one hyperfine run per
comparison, so both commands of a ratio are measured in the same run,
interleaved with its warm-up); otherwise from an equivalent loop here, which
alternates the commands and takes the median of each. Peak memory is the
maximum resident size of the process (for the batch run: of the largest
child), as GNU time reports it.

Each program is timed twice: writing its macro beside its source, on the
disk of the work directory, as users compile; and writing it to memory (a
directory in /dev/shm, or XQ32_BENCH_OUT), where the file system's own cost
of replacing a file does not count (`luac -p` writes nothing).

The batch of all examples and end-to-end sources compiles each of them, one
run of xq32 after another, writing beside the sources on the disk; with
XQ32_BEFORE (an xq32 binary of an earlier commit) the same batch is timed
with that binary too, interleaved, and the report gives how much faster the
current one is.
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

# The goals: ratios of times, of instructions and of peak memory, and the
# time the batch of examples and end-to-end sources saves against the build
# given as XQ32_BEFORE (at least 30 %: a ratio of at most 0.7).
LARGEST_VS_LUAC = 0.5
SMALL_VS_TRUE = 1.3
MEMORY_VS_LUAC = 1.0
BATCH_VS_BEFORE = 0.7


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
    None without valgrind. A process that xq32 forks (the one that finishes
    an output if xq32 is killed) is counted by valgrind on its own, with
    what its parent did before the fork: only the command's own process
    counts (the one whose identifier valgrind prints first)."""
    valgrind = shutil.which("valgrind")
    if not valgrind:
        return None
    run = subprocess.run([valgrind, "--tool=callgrind", "--callgrind-out-file=/dev/null"] + argv,
                         cwd=cwd, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    main_pid = None
    for line in run.stderr.splitlines():
        if not line.startswith("=="):
            continue
        pid = line.split("==")[1]
        if main_pid is None:
            main_pid = pid
        if pid == main_pid and "refs:" in line:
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


def batch_sources(root, work):
    """Copies the examples and the end-to-end test sources into WORK/all
    (keeping their relative paths, so that includes are found) and returns
    (directory, source path) pairs, in a fixed order."""
    dst = os.path.join(work, "all")
    shutil.rmtree(dst, ignore_errors=True)
    pairs = []
    for top in ("examples", os.path.join("tests", "e2e")):
        shutil.copytree(os.path.join(root, top), os.path.join(dst, top))
        for base, dirs, files in os.walk(os.path.join(dst, top)):
            dirs.sort()
            for name in sorted(files):
                if name.endswith((".s", ".si", ".ui")):
                    pairs.append((base, name))
    return pairs


def batch_times(binaries, pairs, runs):
    """Median wall time of compiling every source of `pairs` once, one run of
    xq32 after another, for each binary; the binaries take turns."""
    times = [[] for _ in binaries]
    for _ in range(runs):
        for i, binary in enumerate(binaries):
            start = time.perf_counter()
            for directory, name in pairs:
                subprocess.run([binary, "-q", name], cwd=directory, stdin=subprocess.DEVNULL,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            times[i].append(time.perf_counter() - start)
    return [statistics.median(t) for t in times]


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    work, runs = sys.argv[1], int(sys.argv[2])
    xq32, luac = os.environ["XQ32"], os.environ["LUAC"]
    before = os.environ.get("XQ32_BEFORE") or None
    true = shutil.which("true") or "/bin/true"
    out_dir, temporary = output_dir(work)
    try:
        report(work, runs, xq32, luac, true, out_dir, before)
    finally:
        if temporary:
            shutil.rmtree(out_dir, ignore_errors=True)


def report(work, runs, xq32, luac, true, out_dir, before):
    small_dir = os.path.join(work, "small")
    batch_dir = os.path.join(work, "batch")
    rows = []  # (measurement, xq32, peer, ratio, goal)

    def timed(name, cmd, peer_cmd, peer_name, cwd, goal):
        """Times cmd against peer_cmd; prints and records the ratio."""
        (t_x, c_x), (t_p, c_p) = timings([cmd, peer_cmd], cwd, runs)
        print(f"  {name:38s} {ms(t_x)}   {peer_name} {ms(t_p)}   ratio {t_x / t_p:5.2f}"
              f"   (CPU time ratio {c_x / c_p:.2f})")
        rows.append((name, ms(t_x), ms(t_p), t_x / t_p, goal))

    def counted(name, cmd, peer_cmd, cwd, goal):
        """Instructions of cmd against peer_cmd (callgrind)."""
        n_x, n_p = instructions(cmd, cwd), instructions(peer_cmd, cwd)
        if n_x is None or n_p is None:
            print(f"  {name}: no valgrind, not counted")
            return
        print(f"  {name:38s} {n_x:>12,}   peer {n_p:>12,}   ratio {n_x / n_p:5.2f}")
        rows.append((name, f"{n_x / 1e6:.3f} M", f"{n_p / 1e6:.3f} M", n_x / n_p, goal))

    print(f"compiled macros written beside the sources (disk) and to {out_dir} (memory)")
    shapes = [("big", "the macro that fills the code image"),
              ("many", "260 small procedures in 13 files")]
    for shape, title in shapes:
        d = os.path.join(work, shape)
        on_disk = [xq32, "-q", f"{shape}.s", f"{shape}.mac"]
        in_memory = [xq32, "-q", f"{shape}.s", os.path.join(out_dir, f"{shape}.mac")]
        lua = [luac, "-p", f"{shape}.lua"]
        with open(os.path.join(d, f"{shape}.s.size")) as f:
            code_size = f.read().strip()
        files = len([n for n in os.listdir(d) if n.endswith(".s")])
        print(f"{title} ({source_lines(d, '.s')} lines in {files} files, {code_size} bytes "
              f"of code; Lua: {source_lines(d, '.lua')} lines), against luac5.4 -p")
        timed(f"{shape}: time, disk", on_disk, lua, "luac", d, LARGEST_VS_LUAC)
        timed(f"{shape}: time, memory", in_memory, lua, "luac", d, LARGEST_VS_LUAC)
        counted(f"{shape}: instructions", in_memory, lua, d, LARGEST_VS_LUAC)
        m_x, m_lua = peak_kb(in_memory, d), peak_kb(lua, d)
        print(f"  {shape + ': peak memory':38s} {m_x:8d} KB   luac {m_lua:8d} KB   ratio "
              f"{m_x / m_lua:5.2f}")
        rows.append((f"{shape}: peak memory", f"{m_x} KB", f"{m_lua} KB", m_x / m_lua,
                     MEMORY_VS_LUAC))

    print("one-procedure macro, against /bin/true")
    on_disk = [xq32, "-q", "small0.s", "small0.mac"]
    in_memory = [xq32, "-q", "small0.s", os.path.join(out_dir, "small0.mac")]
    timed("one procedure: time, disk", on_disk, [true], "true", small_dir, SMALL_VS_TRUE)
    timed("one procedure: time, memory", in_memory, [true], "true", small_dir, SMALL_VS_TRUE)
    counted("one procedure: instructions", in_memory, [true], small_dir, SMALL_VS_TRUE)
    m_small, m_true = peak_kb(in_memory, small_dir), peak_kb([true], small_dir)
    print(f"  {'one procedure: peak memory':38s} {m_small:8d} KB   true {m_true:8d} KB")

    count = len([n for n in os.listdir(batch_dir) if n.endswith(".s")])
    batch = [xq32, "-q", "*.s", out_dir + "/"]
    single = [xq32, "-q", "small1.s", os.path.join(out_dir, "small1.mac")]
    t_batch, t_single = medians([batch, single], batch_dir, max(5, runs // 4))
    m_batch = peak_kb(batch, batch_dir)
    per_file = t_batch / count
    print(f"batch of {count} small sources (xq32 '*.s'), to memory")
    print(f"  whole batch {ms(t_batch)}, per file {ms(per_file)}, single run {ms(t_single)}, "
          f"ratio per file / single run {per_file / t_single:.2f}; peak {m_batch} KB")
    rows.append((f"batch of {count}: per file vs a single run", ms(per_file), ms(t_single),
                 per_file / t_single, None))

    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    pairs = batch_sources(root, work)
    batch_runs = max(3, runs // 8)
    binaries = [xq32] + ([before] if before else [])
    times = batch_times(binaries, pairs, batch_runs)
    print(f"all {len(pairs)} examples and end-to-end sources, one run each, writing beside "
          f"them (disk), median of {batch_runs}")
    print(f"  this build {ms(times[0])}")
    if before:
        print(f"  {before}: {ms(times[1])}; ratio {times[0] / times[1]:.2f} "
              f"({(1 - times[0] / times[1]) * 100:.0f} % faster)")
        rows.append((f"all {len(pairs)} sources (disk) vs {os.path.basename(before)}",
                     ms(times[0]), ms(times[1]), times[0] / times[1], BATCH_VS_BEFORE))
    else:
        print("  (set XQ32_BEFORE to an earlier build's xq32 to compare)")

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

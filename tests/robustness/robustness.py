#!/usr/bin/env python3
"""Robustness tests of xq32 and xqdis: each case sets up one way in which a
compiler can destroy a user's file, leave a partial output behind, report a
failure as success or never end (signals, full disks, file-size and memory
limits, FIFOs and devices, long names, closed descriptors, hostile batch
names), and checks the sound behaviour. Every run has a timeout and runs in a
process group of its own that is killed afterwards, so that a run that hangs
or multiplies fails its case instead of the test.

Run as root, the cases where permissions matter also run as an unprivileged
user (setpriv), and the cases that need a file system of their own (a full
disk, a work file with a name) run in a private mount namespace; without root
those cases are skipped.

usage: robustness.py [--sanitized] [--source-dir DIR] [--only CASE]... XQ32 XQDIS
"""

import argparse
import os
import pty
import random
import re
import resource
import shutil
import signal
import stat
import subprocess
import sys
import tempfile
import time

TIMEOUT = 30  # seconds; a single run that takes longer has hung
NOBODY = 65534
WORK_FILE = re.compile(r"^xq[0-9a-f]{8}\.tmp$")

SMALL = "proc Main()\n    Message('hi')\nend\n"
BROKEN = "proc Main()\n    x = 1\nend\n"  # error 2: undeclared


class Failure(Exception):
    pass


class Skip(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


class Result:
    def __init__(self, status, out, err, timed_out):
        self.status = status
        self.out = out
        self.err = err
        self.timed_out = timed_out

    @property
    def signal(self):
        return -self.status if self.status is not None and self.status < 0 else 0

    def text(self):
        return self.out + self.err

    def describe(self):
        if self.timed_out:
            return "timed out after %d s" % TIMEOUT
        if self.signal:
            return "killed by signal %d" % self.signal
        return "exit %d" % self.status


class Env:
    def __init__(self, args, base):
        self.base = base
        self.root = os.geteuid() == 0
        self.sanitized = args.sanitized
        self.source_dir = args.source_dir
        # Copies that an unprivileged user may run, whatever the build
        # directory's permissions.
        bindir = os.path.join(base, "bin")
        os.mkdir(bindir)
        self.xq32 = os.path.join(bindir, "xq32")
        self.xqdis = os.path.join(bindir, "xqdis")
        shutil.copy(args.xq32, self.xq32)
        shutil.copy(args.xqdis, self.xqdis)
        os.chmod(bindir, 0o755)
        os.chmod(base, 0o755)
        self._can_unshare = None

    def case_dir(self, name, owner=None):
        path = os.path.join(self.base, name)
        os.mkdir(path)
        if owner is not None:
            os.chown(path, owner, owner)
        return path

    def can_unshare(self):
        if self._can_unshare is None:
            self._can_unshare = self.root and subprocess.run(
                ["unshare", "-m", "sh", "-c", "mount -t tmpfs none /mnt"],
                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode == 0
        return self._can_unshare

    def need_root(self):
        if not self.root:
            raise Skip("needs root")

    def need_unshare(self):
        if not self.can_unshare():
            raise Skip("needs root and a private mount namespace")


def run(args, cwd, timeout=TIMEOUT, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
        preexec=None, user=False):
    """Runs a command in a process group of its own; kills the group at the
    end, so that nothing it started outlives the case."""
    if user:
        args = ["setpriv", "--reuid=%d" % NOBODY, "--regid=%d" % NOBODY, "--clear-groups",
                "--"] + args
    p = subprocess.Popen(args, cwd=cwd, stdin=stdin, stdout=stdout, stderr=subprocess.PIPE,
                         start_new_session=True, preexec_fn=preexec)
    timed_out = False
    try:
        out, err = p.communicate(timeout=timeout)
    except subprocess.TimeoutExpired:
        timed_out = True
        kill_group(p.pid)
        out, err = p.communicate()
    kill_group(p.pid)
    decode = lambda b: b.decode("latin-1") if b else ""
    return Result(p.returncode, decode(out), decode(err), timed_out)


def kill_group(pgid):
    try:
        os.killpg(pgid, signal.SIGKILL)
    except (ProcessLookupError, PermissionError):
        pass


def write(path, text, mode=None):
    with open(path, "wb") as f:
        f.write(text.encode("latin-1") if isinstance(text, str) else text)
    if mode is not None:
        os.chmod(path, mode)


def read(path):
    with open(path, "rb") as f:
        return f.read()


def listing(path):
    return sorted(os.listdir(path))


def work_files(path):
    return [n for n in os.listdir(path) if WORK_FILE.match(n)]


def big_source():
    """A source of about 300 KB that compiles to a macro file of about 65 KB
    and a map file of about 43 KB."""
    parts = ["#warning DeclaredButNeverUsed 0\n"]
    for i in range(700):
        parts.append("proc P%d(integer a)\n    integer n = a\n    if n > %d\n"
                     "        AddLine('line %d')\n    endif\nend\n" % (i, i, i))
    parts += ["$ dollar line %d %s\n" % (i, "x" * 100) for i in range(2000)]
    parts.append("proc Main()\n    P0(1)\nend\n")
    return "".join(parts)


def compile_ok(env, cwd, args, user=False):
    r = run([env.xq32, "-q"] + args, cwd, user=user)
    check(r.status in (0, 1), "reference compilation failed: %s\n%s" % (r.describe(), r.text()))
    return r


# ---- Cases --------------------------------------------------------------------------------------

CASES = []


def case(fault):
    def register(fn):
        CASES.append((fn.__name__, fault, fn))
        return fn
    return register


def long_path(start, total, tail):
    """A path under start of exactly `total` characters ending in "/" + tail,
    through directories of at most 200 characters (created)."""
    room = total - len(start) - 1 - len(tail)  # for the directories, each with its "/"
    count = -(-room // 201)
    check(room != 1, "no directory name fits")
    dirs = []
    for i in range(count):
        size = room // count + (1 if i < room % count else 0)
        dirs.append("d" * (size - 1))
    path = os.path.join(start, *dirs, tail) if dirs else os.path.join(start, tail)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    return path


def files_under(path):
    found = []
    for dirpath, _, names in os.walk(path):
        found += [os.path.join(dirpath, n) for n in names]
    return sorted(found)


@case("names: a source path of 253 characters wrote its output to a cut name ('foo.ma')")
def names_cut_253(env):
    d = env.case_dir("cut253")
    src = long_path(d, 253, "foo.s")
    check(len(src) == 253, "path is %d characters" % len(src))
    write(src, SMALL)
    r = run([env.xq32, "-q", src], d)
    check(r.status == 2, "expected exit 2, got %s" % r.describe())
    check("File name too long" in r.out, "no 'File name too long':\n" + r.out)
    check(files_under(d) == [src], "files written: %s" % files_under(d))


@case("names: a 314-character source name was cut into the name of an unrelated file in the "
      "parent directory, which was compiled and overwritten with bytecode")
def names_cut_314(env):
    d = env.case_dir("cut314")
    prefix = os.path.join(d, "parent") + "/"
    k = 254 - len(prefix)
    longdir = prefix + "c" * (k + 20)
    os.makedirs(longdir)
    arg = longdir + "/" + "n" * (314 - len(longdir) - 1 - 2) + ".s"
    check(len(arg) == 314, "argument is %d characters" % len(arg))
    write(arg, SMALL)
    # Cut to 254 characters, both the source name and the macro name derived
    # from it end inside the long directory's name: a file of that name in
    # the parent directory.
    unrelated = prefix + "c" * k
    write(unrelated, SMALL)
    before = files_under(d)
    r = run([env.xq32, "-q", arg], d)
    check(read(unrelated) == SMALL.encode(), "the unrelated file was overwritten")
    check(r.status == 2, "expected exit 2, got %s" % r.describe())
    check("File name too long" in r.out, "no 'File name too long':\n" + r.out)
    check(files_under(d) == before, "files changed: %s" % files_under(d))


@case("inputs: -mgood.s good.s overwrote the source with the map")
def map_over_source(env):
    d = env.case_dir("mapsource")
    write(os.path.join(d, "good.s"), SMALL)
    r = run([env.xq32, "-q", "-mgood.s", "good.s"], d)
    check(r.status == 2, "expected exit 2, got %s" % r.describe())
    check("would replace an input file" in r.out, "no refusal:\n" + r.out)
    check(read(os.path.join(d, "good.s")) == SMALL.encode(), "the source was overwritten")
    check(listing(d) == ["good.s"], "files: %s" % listing(d))
    # The macro file and the map are the same file; an include is the map.
    r = run([env.xq32, "-q", "-mgood.mac", "good.s"], d)
    check(r.status == 2 and "would replace another output" in r.out, "macro = map:\n" + r.out)
    write(os.path.join(d, "inc.h"), "integer k\n")
    write(os.path.join(d, "main.s"), '#include "inc.h"\n' + SMALL)
    r = run([env.xq32, "-q", "-minc.h", "main.s"], d)
    check(r.status == 2 and "would replace an input file" in r.out, "include = map:\n" + r.out)
    check(read(os.path.join(d, "inc.h")) == b"integer k\n", "the include file was overwritten")


@case("inputs: xq32 bad.mac deleted its own source")
def macro_is_source(env):
    d = env.case_dir("macsource")
    write(os.path.join(d, "bad.mac"), "nonsense\n")
    r = run([env.xq32, "-q", "bad.mac"], d)
    check(r.status == 2, "expected exit 2, got %s" % r.describe())
    check(listing(d) == ["bad.mac"], "files: %s" % listing(d))
    check(read(os.path.join(d, "bad.mac")) == b"nonsense\n", "the source was changed")


@case("inputs: xq32 '*.*' in a folder with .mac files compiled them as sources and deleted them")
def wildcard_over_outputs(env):
    d = env.case_dir("starstar")
    write(os.path.join(d, "a.s"), SMALL)
    write(os.path.join(d, "b.mac"), "user data")
    r = run([env.xq32, "-q", "*.*"], d)
    check(not r.timed_out and not r.signal, r.describe())
    check(read(os.path.join(d, "b.mac")) == b"user data", "b.mac was deleted or changed")
    check(os.path.exists(os.path.join(d, "a.mac")), "a.s was not compiled:\n" + r.out)
    check(r.status == 2, "the refused child is a failure: expected exit 2, got %s" % r.describe())


def kill_loop(env, d, runs, signals, user=False):
    """Compiles big.s with -m again and again, killing each run at a random
    moment; after every run the macro file and the map must be the whole
    reference files and no work file may be left. Returns a summary."""
    src = os.path.join(d, "big.s")
    write(src, big_source())
    if user:
        os.chown(d, NOBODY, NOBODY)
        os.chown(src, NOBODY, NOBODY)
    compile_ok(env, d, ["-m", "big.s"], user=user)
    ref_mac = read(os.path.join(d, "big.mac"))
    ref_map = read(os.path.join(d, "big.map"))
    expected = ["big.mac", "big.map", "big.s"]

    # The length of one run sets the range of the random moments: the median
    # of a few runs, as one run slowed down by a busy machine would stretch
    # the range until most runs end before their signal.
    # Timed as the killed runs are: from the moment the process runs.
    prefix = []
    if user:
        prefix = ["setpriv", "--reuid=%d" % NOBODY, "--regid=%d" % NOBODY, "--clear-groups", "--"]
    lengths = []
    for _ in range(7):
        p = subprocess.Popen(prefix + [env.xq32, "-q", "-m", "big.s"], cwd=d,
                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        start = time.monotonic()
        check(p.wait(timeout=TIMEOUT) == 0, "a run of big.s failed")
        lengths.append(time.monotonic() - start)
    length = sorted(lengths)[len(lengths) // 2]
    rng = random.Random(16)
    counts = {"completed": 0}
    for i in range(runs):
        sig = signals[i % len(signals)]
        p = subprocess.Popen(prefix + [env.xq32, "-q", "-m", "big.s"], cwd=d,
                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(rng.uniform(0, length))
        try:
            os.kill(p.pid, sig)
        except ProcessLookupError:
            pass
        status = p.wait(timeout=TIMEOUT)
        if status == -sig:
            counts[sig.name] = counts.get(sig.name, 0) + 1
        else:
            check(status == 0, "run %d ended with %d" % (i, status))
            counts["completed"] += 1
        names = listing(d)
        check(names == expected, "after run %d (%s): files %s" % (i, sig.name, names))
        check(read(os.path.join(d, "big.mac")) == ref_mac,
              "after run %d (%s): the macro file is not whole" % (i, sig.name))
        check(read(os.path.join(d, "big.map")) == ref_map,
              "after run %d (%s): the map is not whole" % (i, sig.name))
    killed = sum(v for k, v in counts.items() if k != "completed")
    check(killed >= runs // 3, "too few runs were killed to tell: %s" % counts)
    return "%d runs of %.0f ms, %s" % (runs, length * 1000, ", ".join(
        "%s %d" % kv for kv in sorted(counts.items())))


@case("whole outputs: SIGKILL, SIGTERM or SIGINT at a random moment left a partial or empty .mac "
      "or .map (200 runs)")
def signals_random_moments(env):
    d = env.case_dir("killloop")
    return kill_loop(env, d, 200, [signal.SIGKILL, signal.SIGTERM, signal.SIGINT])


@case("whole outputs: the same as an unprivileged user (SIGTERM, SIGINT, SIGHUP)")
def signals_unprivileged(env):
    env.need_root()
    d = env.case_dir("killloop-user")
    return kill_loop(env, d, 60, [signal.SIGTERM, signal.SIGINT, signal.SIGHUP], user=True)


@case("whole outputs: named work files (file systems without unnamed files) are removed by "
      "SIGTERM, SIGINT and SIGHUP")
def signals_named_work_files(env):
    env.need_unshare()
    if env.sanitized:
        # It reads its options through /proc and cannot be told to stay quiet.
        raise Skip("the sanitizers' leak check fails without /proc")
    d = env.case_dir("named")
    # /proc hidden: a work file can then only be a named one.
    r = run(["unshare", "-m", "--", sys.executable, os.path.abspath(__file__), "--named-inner",
             d, env.xq32, env.xqdis], d, timeout=300)
    check(r.status == 0, "%s\n%s" % (r.describe(), r.text()))
    return r.out.strip()


def named_inner(d, xq32):
    """In a private mount namespace: hides /proc, then kills compilations
    while a named work file exists."""
    subprocess.run(["mount", "-t", "tmpfs", "none", "/proc"], check=True)
    write(os.path.join(d, "big.s"), big_source())
    r = subprocess.run([xq32, "-q", "-m", "big.s"], cwd=d, stdout=subprocess.DEVNULL)
    check(r.returncode == 0, "reference compilation failed")
    ref = {n: read(os.path.join(d, n)) for n in ("big.mac", "big.map")}
    caught = 0
    sigs = [signal.SIGTERM, signal.SIGINT, signal.SIGHUP]
    for i in range(90):
        sig = sigs[i % 3]
        p = subprocess.Popen([xq32, "-q", "-m", "big.s"], cwd=d, stdout=subprocess.DEVNULL)
        seen = False
        while p.poll() is None and not seen:
            seen = bool(work_files(d))
        if seen:
            os.kill(p.pid, sig)
        status = p.wait(timeout=TIMEOUT)
        if seen and status == -sig:
            caught += 1
        left = work_files(d)
        check(left == [], "run %d (%s): work files left: %s" % (i, sig.name, left))
        for n, content in ref.items():
            check(read(os.path.join(d, n)) == content, "run %d: %s is not whole" % (i, n))
    check(caught >= 10, "only %d runs were killed while a work file existed" % caught)
    print("90 runs, %d killed while a named work file existed; none left" % caught)


@case("whole outputs: SIGPIPE (standard output's reader gone) killed the run after the macro file "
      "was created: an empty .mac in place of the good one")
def broken_pipe(env):
    d = env.case_dir("sigpipe")
    src = os.path.join(d, "p.s")
    mac = os.path.join(d, "p.mac")

    # Console text just short of the 4096 bytes of standard output's buffer,
    # so that the line announcing the macro file is the write that fails.
    def source(pad):
        lines = []
        while pad > 0:
            n = min(pad, 900)
            lines.append("#message '%s'\n" % ("m" * n))
            pad -= n
        return "".join(lines) + SMALL

    def prefix_length(pad):
        write(src, source(pad))
        r = compile_ok(env, d, ["p.s"])
        return r.out.index("Writing output to file")

    pad = 3000
    for _ in range(20):
        length = prefix_length(pad)
        if 4096 - 30 <= length <= 4096 - 5:
            break
        pad += (4096 - 15) - length
    check(4096 - 30 <= length <= 4096 - 5, "could not place the console text (%d)" % length)
    ref = read(mac)
    write(mac, "old macro file")
    reader, writer = os.pipe()
    os.close(reader)
    try:
        r = run([env.xq32, "-q", "p.s"], d, stdout=writer)
    finally:
        os.close(writer)
    check(not r.signal, "killed by signal %d" % r.signal)
    check(r.status == 2, "a lost console is a failure: expected exit 2, got %s" % r.describe())
    check("Error writing standard output" in r.err, "no report on standard error: " + r.err)
    check(read(mac) == ref, "the macro file is not the whole new one (%d bytes)" % len(read(mac)))
    check(work_files(d) == [], "work files left")


def limited_fsize(limit):
    return lambda: resource.setrlimit(resource.RLIMIT_FSIZE, (limit, limit))


@case("whole outputs: SIGXFSZ (file-size limit) killed the run in the middle of the macro file: a "
      "truncated .mac in place of the good one")
def file_size_limit(env):
    d = env.case_dir("fsize")
    write(os.path.join(d, "big.s"), big_source())
    write(os.path.join(d, "big.mac"), "the good macro file")
    r = run([env.xq32, "-q", "big.s"], d, preexec=limited_fsize(16384))
    check(not r.signal, "killed by signal %d" % r.signal)
    check(r.status == 2, "expected exit 2, got %s" % r.describe())
    check("Disk full" in r.out or "Error writing file" in r.out, "no write error:\n" + r.out)
    check(read(os.path.join(d, "big.mac")) == b"the good macro file", "the macro file changed")
    check(listing(d) == ["big.mac", "big.s"], "files: %s" % listing(d))


@case("whole outputs: a full disk in the middle of the macro file lost the good .mac")
def disk_full(env):
    env.need_unshare()
    d = env.case_dir("diskfull")
    out = os.path.join(d, "out")
    os.mkdir(out)
    write(os.path.join(d, "big.s"), big_source())
    # A 128 KB file system with the old macro file and 10 KB free: the new
    # macro file (65 KB) does not fit, even where the old one is emptied.
    script = """
set -e
mount -t tmpfs -o size=128k none "$1"
printf 'the good macro file' > "$1/big.mac"
free=$(df -B1 --output=avail "$1" | tail -1)
head -c $((free - 10240)) /dev/zero > "$1/filler" || true
set +e
"$2" -q big.s "$1/"
echo "exit $?"
echo "mac: $(cat "$1/big.mac")"
echo "files: $(ls -A "$1" | tr '\\n' ' ')"
"""
    r = run(["unshare", "-m", "sh", "-c", script, "sh", out, env.xq32], d)
    check(not r.timed_out, r.describe())
    check("exit 2" in r.out, "expected exit 2:\n" + r.text())
    check("Disk full" in r.out or "Error writing file" in r.out, "no write error:\n" + r.out)
    check("mac: the good macro file" in r.out, "the good macro file was lost:\n" + r.out)
    check("files: big.mac filler \n" in r.out, "work files left:\n" + r.out)
    return "ENOSPC on a 128 KB tmpfs: exit 2, old macro file kept, no work file"


@case("whole outputs: running out of memory while writing aborted the run: an empty .mac in place "
      "of the good one")
def out_of_memory(env):
    if env.sanitized:
        raise Skip("a sanitizer build cannot run under a memory limit")
    d = env.case_dir("memory")
    # 24 MB of dollar lines: kept while compiling, packed again while writing.
    write(os.path.join(d, "m.s"),
          "".join("$ %s\n" % ("%06d" % i * 20) for i in range(200000)) + SMALL)
    mac = os.path.join(d, "m.mac")

    def attempt(limit):
        return run([env.xq32, "-q", "m.s"], d,
                   preexec=lambda: resource.setrlimit(resource.RLIMIT_AS, (limit, limit)))

    mb = 1 << 20
    low, high = 8 * mb, 2048 * mb
    check(attempt(high).status == 0, "does not compile with 2 GB")
    while high - low > mb:
        mid = (low + high) // 2
        if attempt(mid).status == 0:
            high = mid
        else:
            low = mid
    # The last attempt of the search may have failed: compile once more at
    # the threshold for the good file.
    check(attempt(high).status == 0, "does not compile at the threshold found")
    good = read(mac)
    during_write = 0
    for below in (1, 2, 4, 8, 16, 32, 64):
        write(mac, "the good macro file")
        r = attempt(high - below * mb)
        check(not r.signal and not r.timed_out, "%d MB below: %s" % (below, r.describe()))
        if r.status == 0:
            check(read(mac) == good, "%d MB below: a changed macro file" % below)
            continue
        check(r.status == 2 and "Out of Memory" in r.out,
              "%d MB below: %s\n%s" % (below, r.describe(), r.text()))
        names = listing(d)
        check(names in (["m.mac", "m.s"], ["m.s"]), "%d MB below: files %s" % (below, names))
        if "m.mac" in names:
            check(read(mac) == b"the good macro file", "%d MB below: a partial macro file" % below)
            during_write += 1
    check(during_write > 0, "no limit ran out of memory while writing")
    return "threshold %d MB; %d limits below it failed while writing, all with 'Out of Memory'" % (
        high // mb, during_write)


@case("descriptors: with descriptors 0 and 1 closed, console text went into the map file (xq32 "
      "x.s >&-)")
def closed_descriptors(env):
    d = env.case_dir("closedfds")
    src = "proc Main()\n    integer n, m\n" + "    n = m\n" * 150 + "    m = n\n" \
          "    Message(n + m)\nend\n"
    write(os.path.join(d, "w.s"), src)
    r = compile_ok(env, d, ["-m", "w.s"])
    check(len(r.out) > 8192, "too little console text to tell")
    ref = {n: read(os.path.join(d, n)) for n in ("w.mac", "w.map")}
    for redirect in ("<&- >&-", ">&-", "<&- >&- 2>&-"):
        for n in ref:
            os.unlink(os.path.join(d, n))
        r = run(["bash", "-c", 'exec "$0" -q -m w.s ' + redirect, env.xq32], d)
        check(r.status == 1, "%s: expected exit 1, got %s" % (redirect, r.describe()))
        for n, content in ref.items():
            check(read(os.path.join(d, n)) == content, "%s: %s is not the file it should be"
                  % (redirect, n))


@case("exit status: the 257th diagnostic ended with status 0 or 1 and kept the old .mac")
def diagnostic_limit(env):
    d = env.case_dir("limit")
    write(os.path.join(d, "w.s"), "proc Main()\n    integer n, m\n" + "    n = m\n" * 300
          + "    Message(n)\nend\n")
    write(os.path.join(d, "w.mac"), "stale")
    r = run([env.xq32, "-q", "w.s"], d)
    check("Too many warnings/errors" in r.out, "limit not reached:\n" + r.out)
    check(r.status == 2, "expected exit 2, got %s" % r.describe())
    check(listing(d) == ["w.s"], "the stale macro file stayed: %s" % listing(d))


@case("exit status: a batch run exited 0 whatever its children reported")
def batch_worst_status(env):
    d = env.case_dir("batchstatus")
    write(os.path.join(d, "a.s"), SMALL)
    write(os.path.join(d, "b.s"), BROKEN)
    r = run([env.xq32, "-q", "*.s"], d)
    check(r.status == 2, "expected exit 2, got %s" % r.describe())
    write(os.path.join(d, "b.s"), "proc Main()\n    integer n\n    Message('x')\nend\n")
    r = run([env.xq32, "-q", "*.s"], d)
    check(r.status == 0, "notes only: expected exit 0, got %s" % r.describe())


def children_of(pid):
    found = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open("/proc/%s/stat" % entry) as f:
                fields = f.read().rsplit(")", 1)[1].split()
        except OSError:
            continue
        if int(fields[1]) == pid:
            found.append(int(entry))
    return found


@case("exit status: a batch child killed by a signal went unnoticed (exit 0)")
def batch_child_killed(env):
    d = env.case_dir("batchkill")
    write(os.path.join(d, "big.s"), big_source())
    write(os.path.join(d, "small.s"), SMALL)
    for _ in range(50):
        p = subprocess.Popen([env.xq32, "-q", "*.s"], cwd=d, stdout=subprocess.PIPE,
                             stderr=subprocess.STDOUT, start_new_session=True)
        killed = False
        while p.poll() is None and not killed:
            for child in children_of(p.pid):
                try:
                    os.kill(child, signal.SIGKILL)
                    killed = True
                except ProcessLookupError:
                    pass
                break
        out = p.communicate(timeout=TIMEOUT)[0].decode("latin-1")
        kill_group(p.pid)
        if killed and "big.mac" not in out:
            break
    else:
        raise Failure("could not kill a child while it ran")
    check("ended by signal 9" in out, "no line about the signal:\n" + out)
    check(p.returncode == 2, "expected exit 2, got %d" % p.returncode)
    check("small.mac" in out, "the batch stopped at the killed child:\n" + out)


@case("exit status: a parent that reported an error (a bad -d value) still started the batch")
def batch_after_parent_error(env):
    d = env.case_dir("batcherror")
    write(os.path.join(d, "a.s"), SMALL)
    r = run([env.xq32, "-q", "-dX=12z", "*.s"], d)
    check(r.status == 2, "expected exit 2, got %s" % r.describe())
    check("invalid number" in r.out and "Compiling multiple files" not in r.out, r.out)
    check(listing(d) == ["a.s"], "a child ran: %s" % listing(d))


@case("batch: a file named 'star*.s' made every child expand the wild card again: thousands of "
      "nested runs that outlived the parent")
def batch_literal_names(env):
    d = env.case_dir("batchliteral")
    write(os.path.join(d, "star*.s"), SMALL)
    write(os.path.join(d, "@at.s"), SMALL)
    r = run([env.xq32, "-q", "*.s"], d, timeout=20)
    check(not r.timed_out, "the batch does not end (runaway nesting)")
    check(r.out.count("Compiling multiple files") == 1, "nested batches:\n" + r.out[:2000])
    check(r.status == 0, "expected exit 0, got %s\n%s" % (r.describe(), r.out[:2000]))
    check(sorted(listing(d)) == ["@at.mac", "@at.s", "star*.mac", "star*.s"],
          "files: %s" % listing(d))


@case("batch: a -d with blanks became several options in the children ('-dX=1 -mother/evil.map' "
      "wrote other/evil.map)")
def batch_definitions(env):
    d = env.case_dir("batchdefs")
    os.mkdir(os.path.join(d, "other"))
    write(os.path.join(d, "a.s"), "proc Main()\n    Message('x')\nend\n")
    r = run([env.xq32, "-q", "-dX=1 -mother/evil.map", "*.s"], d)
    check(r.status == 2, "expected exit 2, got %s" % r.describe())
    check(listing(os.path.join(d, "other")) == [], "a child wrote other/evil.map")
    r = run([env.xq32, "-q", "-dA B", "*.s"], d)
    check(r.status == 0, "expected exit 0, got %s\n%s" % (r.describe(), r.out))
    check(os.path.exists(os.path.join(d, "a.mac")), "the child did not compile a.s:\n" + r.out)


@case("batch: xq32 @/dev/zero looped forever; a list naming itself nested without end; an "
      "over-long list line was cut into the name of another file")
def list_file_bounds(env):
    d = env.case_dir("lists")
    r = run([env.xq32, "-q", "@/dev/zero"], d, timeout=10)
    check(not r.timed_out, "@/dev/zero does not end")
    check(r.status == 2 and "Not a regular file" in r.out, r.describe() + "\n" + r.out)
    write(os.path.join(d, "nest.lst"), "@nest.lst\n")
    r = run([env.xq32, "-q", "@nest.lst"], d, timeout=20)
    check(not r.timed_out, "a list naming itself does not end")
    check(r.out.count("Compiling multiple files") == 1, "nested lists:\n" + r.out[:2000])
    check(r.status == 2, "expected exit 2, got %s" % r.describe())
    os.mkdir(os.path.join(d, "sub"))
    cut = "sub/" + "x" * 249  # the first 253 characters of the line below
    write(os.path.join(d, cut + ".s"), SMALL)
    write(os.path.join(d, "long.lst"), cut + "x" * 60 + ".s\n")
    r = run([env.xq32, "-q", "@long.lst"], d)
    check(r.status == 2 and "File name too long" in r.out, r.describe() + "\n" + r.out)
    check(not os.path.exists(os.path.join(d, cut + ".mac")), "the cut name was compiled")


@case("prompt: an endless answer at a prompt filled the memory")
def prompt_bound(env):
    d = env.case_dir("prompt")
    master, slave = pty.openpty()
    limit = None if env.sanitized else 1 << 30

    def preexec():
        if limit:
            resource.setrlimit(resource.RLIMIT_AS, (limit, limit))

    with open("/dev/zero", "rb") as zero:
        p = subprocess.Popen([env.xq32], cwd=d, stdin=zero, stdout=slave,
                             stderr=subprocess.STDOUT, start_new_session=True, preexec_fn=preexec)
    os.close(slave)
    out = b""
    deadline = time.monotonic() + 20
    while time.monotonic() < deadline:
        try:
            chunk = os.read(master, 4096)
        except OSError:
            break
        if not chunk:
            break
        out += chunk
    try:
        status = p.wait(timeout=max(deadline - time.monotonic(), 0.1))
    except subprocess.TimeoutExpired:
        status = None
    kill_group(p.pid)
    os.close(master)
    text = out.decode("latin-1")
    check(status is not None, "the prompt does not end")
    check(status == 2 and "Answer too long" in text, "exit %s:\n%s" % (status, text[-500:]))


@case("regular files: #include of a FIFO blocked forever; a FIFO as source blocked; a FIFO as "
      ".mac or .map hung or lost the output; a device as map was deleted by a failed run")
def fifos_and_devices(env):
    d = env.case_dir("fifo")
    os.mkfifo(os.path.join(d, "pipe"))
    write(os.path.join(d, "inc.s"), '#include "pipe"\n' + SMALL)
    r = run([env.xq32, "-q", "inc.s"], d, timeout=10)
    check(not r.timed_out, "#include of a FIFO does not end")
    check(r.status == 2 and "Not a regular file: 'pipe'" in r.out, r.describe() + "\n" + r.out)
    r = run([env.xq32, "-q", "pipe."], d, timeout=10)
    check(not r.timed_out, "a FIFO as source does not end")
    check(r.status == 2 and "Not a regular file" in r.out, r.describe() + "\n" + r.out)
    write(os.path.join(d, "a.s"), big_source())
    os.mkfifo(os.path.join(d, "a.mac"))
    os.mkfifo(os.path.join(d, "a.map"))
    r = run([env.xq32, "-q", "a.s"], d, timeout=10)
    check(not r.timed_out, "a FIFO as macro file does not end")
    check(r.status == 2 and "Not a regular file" in r.out, r.describe() + "\n" + r.out)
    r = run([env.xq32, "-q", "-ma.map", "a.s", "b"], d, timeout=10)
    check(not r.timed_out, "a FIFO as map does not end")
    check(r.status == 2 and "Not a regular file" in r.out, r.describe() + "\n" + r.out)
    for n in ("a.mac", "a.map", "pipe"):
        check(stat.S_ISFIFO(os.lstat(os.path.join(d, n)).st_mode), n + " is no FIFO any more")
    if env.root:
        os.mknod(os.path.join(d, "null"), stat.S_IFCHR | 0o666, os.makedev(1, 3))
        write(os.path.join(d, "bad.s"), BROKEN)
        r = run([env.xq32, "-q", "-mnull.", "bad.s"], d)
        check(r.status == 2, r.describe())
        check(os.path.exists(os.path.join(d, "null")), "the device node was deleted")


@case("regular files: an include that cannot be read compiled as if empty and exited 0")
def failed_read(env):
    d = env.case_dir("readerror")
    write(os.path.join(d, "mem.s"), '#include "/proc/self/mem"\n' + SMALL)
    r = run([env.xq32, "-q", "mem.s"], d)
    check(r.status == 2, "expected exit 2, got %s" % r.describe())
    check("Error reading file '/proc/self/mem'" in r.out, r.out)
    check(listing(d) == ["mem.s"], "files: %s" % listing(d))


@case("xqdis: xqdis aborted on a directory or an unreadable file; xqdis -h did not print its "
      "usage")
def xqdis_errors(env):
    d = env.case_dir("xqdis")
    os.mkdir(os.path.join(d, "dir.mac"))
    for arg, expected in (("dir.mac", "not a regular file"), ("/proc/self/mem", "cannot read")):
        r = run([env.xqdis, arg], d)
        check(r.status == 1 and expected in r.err, "%s: %s\n%s" % (arg, r.describe(), r.text()))
    r = run([env.xqdis, "-h"], d)
    check(r.status == 0 and r.out.startswith("usage: xqdis"), r.describe() + "\n" + r.text())


@case("build: the README's build needed GoogleTest (libgtest-dev)")
def build_without_gtest(env):
    if not env.source_dir:
        raise Skip("no --source-dir")
    d = env.case_dir("cmake")
    hide = os.path.join(os.path.dirname(os.path.abspath(__file__)), "hide-gtest")
    results = []
    # As a new machine has it (GoogleTest's sources only), and with nothing.
    for name, extra in (("sources", []), ("nothing", ["-DXQ32_GTEST_SOURCES=" + d + "/none"])):
        build = os.path.join(d, name)
        configure = ["cmake", "-S", env.source_dir, "-B", build, "-DCMAKE_BUILD_TYPE=Release"]
        if env.can_unshare():
            cmd = ["unshare", "-m", "--", hide] + configure + extra
            how = "libgtest-dev hidden"
        else:
            cmd = configure + ["-DCMAKE_DISABLE_FIND_PACKAGE_GTest=TRUE"] + extra
            how = "find_package(GTest) disabled"
        r = run(cmd, d, timeout=120)
        check(r.status == 0, "%s: configure failed (%s):\n%s" % (name, how, r.text()[-2000:]))
        expected = "GoogleTest: built from" if name == "sources" else "unit tests are not built"
        check(expected in r.text(), "%s: no '%s':\n%s" % (name, expected, r.text()[-2000:]))
        results.append("%s: configured (%s)" % (name, how))
    return "; ".join(results)


# ---- Permissions (root runs these as an unprivileged user too) ----------------------------------

@case("permissions (no fault, the design): an unprivileged user's output replaces the old one "
      "whole and keeps its permissions")
def unprivileged_replace(env):
    env.need_root()
    d = env.case_dir("user-replace", owner=NOBODY)
    for name, text, mode in (("a.s", SMALL, 0o644), ("a.mac", "old", 0o640)):
        write(os.path.join(d, name), text, mode)
        os.chown(os.path.join(d, name), NOBODY, NOBODY)
    r = run([env.xq32, "-q", "a.s"], d, user=True)
    check(r.status == 0, r.describe() + "\n" + r.text())
    st = os.stat(os.path.join(d, "a.mac"))
    check(read(os.path.join(d, "a.mac")).startswith(b"\xff\xffQuvex"), "not the new macro file")
    check(stat.S_IMODE(st.st_mode) == 0o640 and st.st_uid == NOBODY, "mode or owner changed")
    check(listing(d) == ["a.mac", "a.s"], "files: %s" % listing(d))


@case("permissions (no fault, the design): an output that cannot be replaced (directory not "
      "writable, write-protected file) is error 306, the new output is not written")
def unprivileged_refused(env):
    env.need_root()
    d = env.case_dir("user-refused")
    os.chmod(d, 0o755)  # owned by root: the user may not create work files here
    for name, text in (("a.s", SMALL), ("a.mac", "old")):
        write(os.path.join(d, name), text, 0o666)
        os.chown(os.path.join(d, name), NOBODY, NOBODY)
    r = run([env.xq32, "-q", "a.s"], d, user=True)
    check(r.status == 2 and "Error creating file" in r.out, r.describe() + "\n" + r.out)
    check(read(os.path.join(d, "a.mac")) == b"old", "the old macro file changed")
    w = env.case_dir("user-protected", owner=NOBODY)
    write(os.path.join(w, "a.s"), SMALL)
    write(os.path.join(w, "a.mac"), "old", 0o444)
    for name in ("a.s", "a.mac"):
        os.chown(os.path.join(w, name), NOBODY, NOBODY)
    r = run([env.xq32, "-q", "a.s"], w, user=True)
    check(r.status == 2 and "Error creating file" in r.out, r.describe() + "\n" + r.out)
    # Not replaced; as the macro file of a failed run it then goes, as it
    # always did.
    check(listing(w) == ["a.s"], "files: %s" % listing(w))


@case("permissions (no fault, the design): root replacing a user's macro file leaves it the "
      "user's")
def root_keeps_owner(env):
    env.need_root()
    d = env.case_dir("root-owner")
    write(os.path.join(d, "a.s"), SMALL)
    write(os.path.join(d, "a.mac"), "old", 0o600)
    os.chown(os.path.join(d, "a.mac"), NOBODY, NOBODY)
    compile_ok(env, d, ["a.s"])
    st = os.stat(os.path.join(d, "a.mac"))
    check(st.st_uid == NOBODY and stat.S_IMODE(st.st_mode) == 0o600, "owner or mode changed")


# ---- Driver -------------------------------------------------------------------------------------

def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--sanitized", action="store_true")
    parser.add_argument("--source-dir")
    parser.add_argument("--only", action="append", metavar="CASE")
    parser.add_argument("--named-inner", action="store_true")
    parser.add_argument("xq32_or_dir")
    parser.add_argument("rest", nargs="*")
    args = parser.parse_args()
    if args.named_inner:
        named_inner(args.xq32_or_dir, args.rest[0])
        return 0
    args.xq32 = os.path.abspath(args.xq32_or_dir)
    args.xqdis = os.path.abspath(args.rest[0])
    if args.source_dir:
        args.source_dir = os.path.abspath(args.source_dir)

    base = tempfile.mkdtemp(prefix="xq32-robustness-")
    failed = 0
    try:
        env = Env(args, base)
        print("running as %s%s" % ("root" if env.root else "uid %d" % os.geteuid(),
                                   ", sanitizer build" if env.sanitized else ""))
        for name, fault, fn in CASES:
            if args.only and name not in args.only:
                continue
            started = time.monotonic()
            try:
                note = fn(env)
                verdict = "PASS"
            except Skip as e:
                verdict, note = "SKIP", str(e)
            except Failure as e:
                verdict, note = "FAIL", str(e)
                failed += 1
            except Exception as e:  # a missing or broken file is a failure too
                verdict, note = "FAIL", "%s: %s" % (type(e).__name__, e)
                failed += 1
            seconds = time.monotonic() - started
            print("%s %-26s %5.1fs  %s" % (verdict, name, seconds, fault))
            if note:
                print("     " + note.replace("\n", "\n     "))
            sys.stdout.flush()
    finally:
        subprocess.run(["chmod", "-R", "u+rwX", base], stderr=subprocess.DEVNULL)
        shutil.rmtree(base, ignore_errors=True)
    print("%d case(s) failed" % failed if failed else "all cases passed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())

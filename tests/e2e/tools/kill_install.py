#!/usr/bin/env python3
"""Kills burn-in runs with SIGKILL at random moments and checks what is left.

usage: kill_install.py XQ32 MKEDITOR DIR RUNS [SIZE]

A stand-in editor executable of about 2 x SIZE bytes (default 1 MB each side
of its configuration area) is burned in RUNS times; each run is killed after
a random delay between 0 and the length of an undisturbed run.
After every kill the executable must be either the old file or the new one
(the dates and times of the burn-in aside), complete and with its permission
bits, and no other file may be left in its directory.

The work file has no name while it is written, and it is named and
renamed over the executable by a helper process that a kill of the
compiler cannot stop halfway, so a complete new file left under a work
name counts as a failure like any other file left behind.
"""
import os
import random
import shutil
import signal
import statistics
import subprocess
import sys
import time

SOURCE = """config
    TabWidth = 4
    Insert = 0
endconfig
proc Main()
    Toggle(Insert)
end
public proc Second()
    Toggle(Beep)
end
"""

DATES = range(62, 70)  # settings and interface burn-in dates and times in the area


def masked(data, area):
    if len(data) < area + DATES.stop:
        return data
    data = bytearray(data)
    for i in DATES:
        data[area + i] = 0
    return bytes(data)


def main():
    xq32, mkeditor, work, runs = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4])
    size = int(sys.argv[5]) if len(sys.argv) > 5 else 1 << 20
    shutil.rmtree(work, ignore_errors=True)
    editor_dir = os.path.join(work, "editor")
    os.makedirs(editor_dir)
    source = os.path.join(work, "interface.ui")
    with open(source, "w") as f:
        f.write(SOURCE)
    exe = os.path.join(editor_dir, "orne32.exe")
    old_path = os.path.join(work, "old.exe")
    subprocess.run([mkeditor, old_path, "--before", str(size), "--after", str(size)], check=True)
    os.chmod(old_path, 0o751)
    with open(old_path, "rb") as f:
        old = f.read()
    area = size
    command = [xq32, "-q", "-!", "-b" + exe, source]

    def restore():
        with open(exe, "wb") as f:
            f.write(old)
        os.chmod(exe, 0o751)

    # The new executable and the length of an undisturbed run.
    durations = []
    for _ in range(5):
        restore()
        start = time.monotonic()
        done = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        durations.append(time.monotonic() - start)
        if done.returncode != 0:
            print("an undisturbed run failed:\n" + done.stdout.decode())
            return 1
    with open(exe, "rb") as f:
        new = masked(f.read(), area)
    if new == masked(old, area):
        print("the burn-in changed nothing")
        return 1
    longest = statistics.median(durations)

    counts = {"old": 0, "new": 0, "finished": 0, "damaged": 0, "named but not renamed": 0,
              "other files left": 0, "permission bits lost": 0}
    rng = random.Random(int(os.environ.get("KILL_SEED", "12401")))
    for _ in range(runs):
        restore()
        process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(rng.uniform(0, longest))
        if process.poll() is None:
            process.send_signal(signal.SIGKILL)
        status = process.wait()
        if status >= 0:
            counts["finished"] += 1
        with open(exe, "rb") as f:
            now = f.read()
        if now == old:
            counts["old"] += 1
        elif masked(now, area) == new:
            counts["new"] += 1
        else:
            counts["damaged"] += 1
        if os.stat(exe).st_mode & 0o7777 != 0o751:
            counts["permission bits lost"] += 1
        for entry in os.listdir(editor_dir):
            if entry == "orne32.exe":
                continue
            path = os.path.join(editor_dir, entry)
            with open(path, "rb") as f:
                left = f.read()
            if masked(left, area) == new:
                counts["named but not renamed"] += 1
            else:
                counts["other files left"] += 1
                print("left behind: %s, %d bytes" % (entry, len(left)))
            os.remove(path)

    print("runs: %d, killed within %.1f ms" % (runs, longest * 1000))
    for name, count in counts.items():
        print("%s: %d" % (name, count))
    failed = (counts["damaged"] + counts["other files left"] + counts["permission bits lost"] +
              counts["named but not renamed"])
    print("FAILED" if failed else "passed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())

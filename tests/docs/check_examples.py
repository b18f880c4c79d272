#!/usr/bin/env python3
"""Compiles every example of the manuals, so that they cannot rot.

    check_examples.py --xq32 PATH --xqdis PATH FILE.md ...

Fenced blocks are checked by their info string (the words after the
opening backticks); any other block is left alone.

```pmx [name=FILE] [body] [part] [opts=-X,-Y] [diag=NNNN,...]
    PMX source. It is saved as FILE (default example.s; it may name a
    subdirectory) in the document's working directory, which all its
    blocks share, and compiled there with
    `xq32 -q [opts] FILE`; the extension decides the mode as for any source
    (.si system mode, .ui a user interface).
    body        the block is the body of a procedure: it is compiled inside
                the lines "proc Main()" and "end".
    part        the block is only saved (an include file, or a file that a
                later block or transcript uses), not compiled on its own.
    opts=       options for xq32, separated by commas.
    diag=       the codes the console must show, as printed (2213 for error
                213, 1105 for warning 105, 0003 for note 3). Every one of
                them must appear, no other warning or error may, and the
                exit status must be the one of the worst code (0 for notes,
                1 for warnings, 2 for errors). Without diag= the example
                must compile with exit status 0: notes are allowed, they
                are what a reader sees too.

```console
    A transcript run in the same working directory: each line that begins
    with "$ " is a command (run by bash, with xq32 and xqdis on the PATH);
    the lines up to the next command are its output, matched line by line
    (trailing blanks ignored). A line "..." stands for any number of lines.
    The working directory appears in the output as /home/you/macros.
    `$?` in a command is the status of the command before it.

The script prints one line per failure with the place in the document and
ends with status 1 when there was any. --self-test checks that the script
itself notices wrong examples.
"""

import argparse
import difflib
import os
import re
import shutil
import subprocess
import sys
import tempfile

SHOWN_DIRECTORY = "/home/you/macros"
DIAGNOSTIC = re.compile(r"^(Note|Warning|Error)\s+(\d{4})\s+\(", re.MULTILINE)
FENCE = re.compile(r"^```(.*)$")


class Block:
    def __init__(self, document, line, info, text):
        self.document = document
        self.line = line  # of the opening fence, from 1
        words = info.split()
        self.language = words[0] if words else ""
        self.flags = set()
        self.values = {}
        for word in words[1:]:
            if "=" in word:
                key, value = word.split("=", 1)
                self.values[key] = value
            else:
                self.flags.add(word)
        self.text = text

    def where(self):
        return "%s:%d" % (self.document, self.line)


def read_blocks(path):
    blocks = []
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    i = 0
    while i < len(lines):
        m = FENCE.match(lines[i])
        if not m:
            i += 1
            continue
        start = i
        body = []
        i += 1
        while i < len(lines) and not lines[i].startswith("```"):
            body.append(lines[i])
            i += 1
        if i == len(lines):
            raise SystemExit("%s:%d: block not closed" % (path, start + 1))
        blocks.append(Block(path, start + 1, m.group(1).strip(), "\n".join(body) + "\n"))
        i += 1
    return blocks


class Checker:
    def __init__(self, xq32, xqdis):
        self.xq32 = os.path.abspath(xq32)
        self.xqdis = os.path.abspath(xqdis)
        self.failures = []
        self.compiled = 0
        self.transcripts = 0

    def fail(self, block, message):
        self.failures.append("%s: %s" % (block.where(), message))

    def check_document(self, path):
        blocks = read_blocks(path)
        work = tempfile.mkdtemp(prefix="xq32-doc-")
        bin_dir = tempfile.mkdtemp(prefix="xq32-bin-")
        try:
            os.symlink(self.xq32, os.path.join(bin_dir, "xq32"))
            os.symlink(self.xqdis, os.path.join(bin_dir, "xqdis"))
            for block in blocks:
                if block.language == "pmx":
                    self.check_source(block, work)
                elif block.language == "console":
                    self.check_transcript(block, work, bin_dir)
        finally:
            shutil.rmtree(work, ignore_errors=True)
            shutil.rmtree(bin_dir, ignore_errors=True)

    def check_source(self, block, work):
        name = block.values.get("name", "example.s")
        text = block.text
        if "body" in block.flags:
            text = "proc Main()\n" + text + "end\n"
        path = os.path.join(work, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
        if "part" in block.flags:
            return
        self.compiled += 1
        opts = [o for o in block.values.get("opts", "").split(",") if o]
        run = subprocess.run([self.xq32, "-q"] + opts + [name], cwd=work, stdin=subprocess.DEVNULL,
                             stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=60)
        output = run.stdout.decode("latin-1")
        shown = set(DIAGNOSTIC_CODE(m) for m in DIAGNOSTIC.finditer(output))
        expected = set(c for c in block.values.get("diag", "").split(",") if c)
        for code in expected:
            if not re.fullmatch(r"\d{4}", code):
                self.fail(block, "diag=%s: a code has four digits" % code)
                return
        missing = expected - shown
        unexpected = set(c for c in shown - expected if c[0] != "0")
        status = max([int(c[0]) for c in expected], default=0)
        problems = []
        if missing:
            problems.append("expected %s, not shown" % ", ".join(sorted(missing)))
        if unexpected:
            problems.append("shows %s, not expected" % ", ".join(sorted(unexpected)))
        if run.returncode != status:
            problems.append("exit status %d, expected %d" % (run.returncode, status))
        if problems:
            self.fail(block, "%s (%s)\n%s" % (name, "; ".join(problems), indent(output)))

    def check_transcript(self, block, work, bin_dir):
        self.transcripts += 1
        commands = []  # (command, expected lines)
        for line in block.text.rstrip("\n").split("\n"):
            if line.startswith("$ "):
                commands.append((line[2:], []))
            elif commands:
                commands[-1][1].append(line)
            else:
                self.fail(block, "a transcript begins with a command ($ ...)")
                return
        marker = "\x01xq32-doc-command "
        script = ["__status=0"]
        for i, (command, _) in enumerate(commands):
            script.append("printf '%s%d\\n'" % (marker, i))
            script.append("(exit $__status); %s 2>&1; __status=$?" % command)
        env = dict(os.environ)
        env["PATH"] = bin_dir + os.pathsep + env.get("PATH", "")
        run = subprocess.run(["bash", "-c", "\n".join(script)], cwd=work, env=env,
                             stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                             stderr=subprocess.STDOUT, timeout=120)
        text = run.stdout.decode("latin-1").replace(os.path.realpath(work), SHOWN_DIRECTORY)
        text = text.replace(work, SHOWN_DIRECTORY)
        outputs = re.split(re.escape(marker) + r"\d+\n", text)[1:]
        if len(outputs) != len(commands):
            self.fail(block, "the transcript's commands did not all run:\n" + indent(text))
            return
        for (command, expected), actual in zip(commands, outputs):
            actual_lines = [l.rstrip() for l in actual.rstrip("\n").split("\n")] if actual else []
            expected_lines = [l.rstrip() for l in expected]
            if not lines_match(expected_lines, actual_lines):
                diff = difflib.unified_diff(expected_lines, actual_lines, "shown", "printed",
                                            lineterm="")
                self.fail(block, "$ %s: the output differs\n%s" % (command, indent("\n".join(diff))))


def DIAGNOSTIC_CODE(match):
    return match.group(2)


def lines_match(expected, actual):
    """Line by line; "..." in expected matches any run of lines."""
    if not expected:
        return not actual
    if expected[0] == "...":
        rest = expected[1:]
        return any(lines_match(rest, actual[i:]) for i in range(len(actual) + 1))
    return bool(actual) and expected[0] == actual[0] and lines_match(expected[1:], actual[1:])


def indent(text):
    return "\n".join("    " + l for l in text.rstrip("\n").split("\n"))


SELF_TEST = r"""
Compiles clean:
```pmx name=good.s
proc Main()
    Message('hi')
end
```
A warning that is not marked:
```pmx name=warns.s
string s[2] = 'abc'
proc Main()
    Message(s)
end
```
Marked with the wrong code:
```pmx name=wrongcode.s diag=2213
proc Main()
    nosuch()
end
```
A transcript whose output differs:
```console
$ xq32 -q good.s
Compiling....
...
$ echo $?
1
```
A transcript that is right:
```console
$ xq32 -q good.s
...
Writing output to file '/home/you/macros/good.mac'
$ echo $?
0
```
"""


def self_test(xq32, xqdis):
    with tempfile.TemporaryDirectory() as d:
        path = os.path.join(d, "self.md")
        with open(path, "w") as f:
            f.write(SELF_TEST)
        checker = Checker(xq32, xqdis)
        checker.check_document(path)
        failed_lines = sorted(set(int(f.split(":")[1]) for f in checker.failures))
        # The warning (line 9), the wrong code (line 16) and the transcript
        # (line 22, its output and its status) fail; the rest pass.
        if failed_lines != [9, 16, 22] or len(checker.failures) != 4:
            print("self-test: failures at lines %s, expected 9, 16 and 22 twice" % failed_lines)
            for f in checker.failures:
                print(f)
            return False
    return True


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--xq32", required=True)
    parser.add_argument("--xqdis", required=True)
    parser.add_argument("--self-test", action="store_true")
    parser.add_argument("documents", nargs="*")
    args = parser.parse_args()
    ok = True
    if args.self_test:
        ok = self_test(args.xq32, args.xqdis)
    checker = Checker(args.xq32, args.xqdis)
    for document in args.documents:
        checker.check_document(document)
    for failure in checker.failures:
        print(failure)
    print("%d examples compiled, %d transcripts run, %d failed" %
          (checker.compiled, checker.transcripts, len(checker.failures)))
    return 0 if ok and not checker.failures else 1


if __name__ == "__main__":
    sys.exit(main())

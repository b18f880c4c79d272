#!/usr/bin/env python3
"""Checks docs/diagnostics.md against the compiler.

1. Every numbered message the compiler can print is read from the sources
   under src/: each call of a reporting function (report, reportAt,
   reportHere, reportPlain, fatalHere, fatalAt, and every function that passes
   its own message or number on to one of them, such as internalError) gives
   a number and a message text. The text may be a string literal, the first
   argument of format(...), a named string constant, a function returning
   one of those, or a choice "a ? x : y" between them. A call whose number or
   text cannot be read this way fails the check, naming the call, so that a
   new message never slips past it.
2. Every (number, text) pair must have an entry in docs/diagnostics.md, and
   every entry must name a pair the compiler has: no message undocumented,
   no entry left behind when a message goes.
3. Each entry either shows how to draw the diagnostic or says, with a reason,
   why no source can; the shown commands run with the built xq32 in a
   temporary directory and their output must contain the lines shown.

The entry format (docs/diagnostics.md explains it to readers too):

    ### 217: `Error in redeclaration of '<name>'`

    Class: error.

    ```file:twice.s
    ...the source, written to twice.s in the temporary directory...
    ```

    ```console
    $ xq32 twice.s
    Error   2217  (4,6)      Error in redeclaration of 'Twice'
    ```

    What it means and what to do.

- The heading holds the number and the text as the code writes it, with each
  conversion (%s, %fs, %d, %x, ...) shown as a placeholder in angle brackets
  and \\n for a line break.
- "Class:" is note, warning, error or fatal error, as the number decides
  (1-99, 100-199, 200-299, 300-399).
- Any number of "file:NAME" blocks; each is written to NAME.
- One or more "console" blocks. A line beginning with "$ " is a command, run
  by /bin/sh in the temporary directory with the built xq32 first on PATH;
  the lines after it are expected in its output (standard output and error),
  in that order, each as a whole line (trailing blanks ignored; "…" stands
  for any text, such as the temporary directory); other output lines may
  come between them (banner, "File:", "Compiling...").
  At least one expected line must be the diagnostic itself: its label and
  code carry the entry's number and its message matches the heading (the
  limit line of 324, which the reporter writes without a code, is matched
  as a plain line).
- Instead of a console block, an entry may say "Not drawn by a source:"
  followed by the reason on the same line.

usage: diagnostics_reference.py [--list] [--no-run] --source-dir DIR [XQ32 [MKEDITOR ...]]
"""

import argparse
import concurrent.futures
import os
import re
import subprocess
import sys
import tempfile

REPORTERS = ("report", "reportAt", "reportHere", "reportPlain", "fatalHere", "fatalAt")
CLASSES = {0: "note", 1: "warning", 2: "error", 3: "fatal error"}
TIMEOUT = 60  # seconds for one command; a run that takes longer has hung

# Numbered lines the reporter writes itself rather than through a call: the
# limit line after the 256th diagnostic. Each must still stand in the file
# named, text and number, so that this list cannot go stale unseen.
SELF_WRITTEN = [(324, "Too many warnings/errors", "src/diag/diagnostics.cpp")]


# ---- Reading the sources --------------------------------------------------------


def blank_comments(text):
    """The text with comments replaced by blanks (offsets and lines kept)."""
    out, i, n = [], 0, len(text)
    while i < n:
        ch = text[i]
        if ch in "\"'":
            j = skip_literal(text, i)
            out.append(text[i:j])
            i = j
        elif text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            out.append(" " * (j - i))
            i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i)
            j = n if j < 0 else j + 2
            out.append(re.sub(r"[^\n]", " ", text[i:j]))
            i = j
        else:
            out.append(ch)
            i += 1
    return "".join(out)


def skip_literal(text, i):
    """Index after the string or character literal that starts at i."""
    quote, j = text[i], i + 1
    while j < len(text) and text[j] != quote and text[j] != "\n":
        j += 2 if text[j] == "\\" else 1
    return j + 1


def split_args(text, open_at):
    """The arguments of the parenthesis at open_at, and the index after it."""
    args, depth, start, i = [], 0, open_at + 1, open_at
    while i < len(text):
        ch = text[i]
        if ch in "\"'":
            i = skip_literal(text, i)
            continue
        if ch in "([{":
            depth += 1
        elif ch in ")]}":
            depth -= 1
            if depth == 0:
                last = text[start:i].strip()
                if last or args:
                    args.append(last)
                return args, i + 1
        elif ch == "," and depth == 1:
            args.append(text[start:i].strip())
            start = i + 1
        i += 1
    raise ValueError("unbalanced parenthesis")


def top_level_split(expr, separator):
    """expr split at `separator` characters outside brackets and literals."""
    parts, depth, start, i = [], 0, 0, 0
    while i < len(expr):
        ch = expr[i]
        if ch in "\"'":
            i = skip_literal(expr, i)
            continue
        if ch in "([{":
            depth += 1
        elif ch in ")]}":
            depth -= 1
        elif depth == 0 and ch == separator and expr[i:i + 2] != "::" and expr[i - 1:i + 1] != "::":
            parts.append(expr[start:i])
            start = i + 1
        i += 1
    parts.append(expr[start:])
    return parts


class Function:
    def __init__(self, name, params, body_start, body_end, source):
        self.name = name
        self.params = params  # [(type text, name)]
        self.body_start = body_start
        self.body_end = body_end
        self.source = source

    def param_index(self, name):
        for i, (_, pname) in enumerate(self.params):
            if pname == name:
                return i
        return -1


class Source:
    def __init__(self, path, shown):
        self.path = path
        self.shown = shown  # path relative to the source tree
        with open(path, encoding="utf-8", errors="replace") as f:
            self.text = blank_comments(f.read())
        self.functions = []

    def line_of(self, offset):
        return self.text.count("\n", 0, offset) + 1

    def enclosing(self, offset):
        for f in self.functions:
            if f.body_start <= offset < f.body_end:
                return f
        return None


NOT_A_DEFINITION = {"if", "for", "while", "switch", "return", "sizeof", "catch", "namespace",
                    "struct", "class", "enum", "union", "static_assert", "decltype", "alignof"}
DEFINITION_START = re.compile(r"^(?![ \t}#])[^;{}()=\n]*?\b(~?\w+)\s*\(", re.M)


def find_functions(src):
    """The function bodies of a file, found from their headers at column 0
    (the checked-in format puts every namespace-level definition there)."""
    for m in DEFINITION_START.finditer(src.text):
        name = m.group(1)
        if name in NOT_A_DEFINITION:
            continue
        try:
            params, after = split_args(src.text, m.end() - 1)
        except ValueError:
            continue
        tail = re.match(r"[\s\w:&*<>,-]*?\{", src.text[after:])
        if not tail or re.search(r"[;=]", tail.group(0)):
            continue
        body_start = after + tail.end() - 1
        depth, i = 0, body_start
        while i < len(src.text):
            ch = src.text[i]
            if ch in "\"'":
                i = skip_literal(src.text, i)
                continue
            if ch == "{":
                depth += 1
            elif ch == "}":
                depth -= 1
                if depth == 0:
                    break
            i += 1
        named = []
        for p in params:
            p = p.split("=")[0].strip()
            words = re.findall(r"\w+", p)
            if words:
                named.append((p[: p.rfind(words[-1])], words[-1]))
        src.functions.append(Function(name, named, body_start, i + 1, src))


STRING_CONSTANT = re.compile(
    r"constexpr\s+(?:const\s+char\s*\*|std::string_view|const\s+char)\s+(\w+)(?:\[\])?\s*=\s*"
    r"((?:\"(?:[^\"\\\n]|\\.)*\"\s*)+);")
LITERALS = re.compile(r"\s*(?:\"(?:[^\"\\\n]|\\.)*\"\s*)+")


class Extraction:
    def __init__(self, source_dir):
        self.sources = []
        for root, dirs, files in os.walk(os.path.join(source_dir, "src")):
            dirs.sort()
            for name in sorted(files):
                if name.endswith((".cpp", ".h")):
                    path = os.path.join(root, name)
                    src = Source(path, os.path.relpath(path, source_dir))
                    find_functions(src)
                    self.sources.append(src)
        self.constants = {}  # name -> [(source, text)]
        self.text_functions = {}  # name -> [Function]
        for src in self.sources:
            for m in STRING_CONSTANT.finditer(src.text):
                self.constants.setdefault(m.group(1), []).append((src, literal_text(m.group(2))))
            for f in src.functions:
                header = src.text[max(0, f.body_start - 400):f.body_start]
                if re.search(r"std::string(_view)?\s+" + re.escape(f.name) + r"\s*\([^{]*$", header):
                    self.text_functions.setdefault(f.name, []).append(f)
        # name -> (message: "search" | parameter index | [texts], number: parameter index | int)
        self.reporters = {name: ("search", -1) for name in REPORTERS}
        self.messages = {}  # (number, text) -> [site]
        self.problems = []

    # A message expression: a list of ("text", t) and ("param", index, type).
    def resolve(self, expr, where, depth=0):
        expr = expr.strip()
        if depth > 8 or not expr:
            return None
        choice = top_level_split(expr, "?")
        if len(choice) == 2:
            branches = top_level_split(choice[1], ":")
            if len(branches) == 2:
                a = self.resolve(branches[0], where, depth + 1)
                b = self.resolve(branches[1], where, depth + 1)
                return a + b if a is not None and b is not None else None
        if LITERALS.fullmatch(expr):
            return [("text", literal_text(expr))]
        m = re.fullmatch(r"(?:xq32::)?format\s*\(", expr[: expr.find("(") + 1] if "(" in expr else "")
        if m:
            args, end = split_args(expr, expr.find("("))
            if end == len(expr) and args:
                return self.resolve(args[0], where, depth + 1)
            return None
        if re.fullmatch(r"\w+", expr):
            f = where[1]
            if f is not None and f.param_index(expr) >= 0:
                i = f.param_index(expr)
                return [("param", i, f.params[i][0])]
            found = self.constants.get(expr)
            if found:
                same = [t for s, t in found if s is where[0]]
                return [("text", (same or [t for _, t in found])[0])]
            return None
        m = re.match(r"(\w+)\s*\(", expr)
        if m and m.group(1) in self.text_functions:
            args, end = split_args(expr, m.end() - 1)
            if end != len(expr):
                return None
            out = []
            for f in self.text_functions[m.group(1)]:
                body = f.source.text[f.body_start:f.body_end]
                for r in re.finditer(r"\breturn\b([^;]*);", body):
                    got = self.resolve(r.group(1), (f.source, f), depth + 1)
                    if got is None or any(g[0] != "text" for g in got):
                        return None
                    out += got
            return out or None
        return None

    def calls(self):
        """Every call of a reporting function: (source, offset, name, args)."""
        names = "|".join(sorted(self.reporters, key=len, reverse=True))
        pattern = re.compile(r"(?<![\w.>:])(" + names + r")\s*\(")
        for src in self.sources:
            for m in pattern.finditer(src.text):
                line_start = src.text.rfind("\n", 0, m.start()) + 1
                before = src.text[line_start:m.start()]
                words = re.findall(r"\w+", before)
                if (re.fullmatch(r"\s*(\[\[\w+\]\]\s*)?[\w:<>&*]+[\s*&]+", before)
                        and words[0] not in ("return", "else", "do", "case", "default", "throw")):
                    continue  # a declaration or definition
                try:
                    args, _ = split_args(src.text, m.end() - 1)
                except ValueError:
                    self.problems.append("%s:%d: cannot read the arguments of %s"
                                         % (src.shown, src.line_of(m.start()), m.group(1)))
                    continue
                yield src, m.start(), m.group(1), args

    def read_call(self, src, offset, name, args):
        """(message parts, number part) of one call, or None after a problem."""
        where = (src, src.enclosing(offset))
        msg_rule, num_rule = self.reporters[name]
        site = "%s:%d" % (src.shown, src.line_of(offset))
        if isinstance(num_rule, int) and num_rule >= 0 and len(args) > num_rule:
            number = args[num_rule]
        elif num_rule == -1 and args:
            number = args[-1]
        elif isinstance(num_rule, tuple):
            number = str(num_rule[1])
        else:
            self.problems.append("%s: cannot find the number of this %s" % (site, name))
            return None
        if re.fullmatch(r"\d+", number):
            num = ("number", int(number))
        elif where[1] is not None and where[1].param_index(number) >= 0:
            num = ("param", where[1].param_index(number))
        else:
            self.problems.append("%s: cannot read the number '%s' of this %s" % (site, number, name))
            return None
        if msg_rule == "search":
            found = []
            for a in args[1:-1]:
                got = self.resolve(a, where)
                if got is None:
                    continue
                got = [g for g in got if g[0] == "text" or re.search(r"string|char", g[2])]
                if got:
                    found.append(got)
            if len(found) != 1:
                self.problems.append("%s: cannot tell the message text of this %s (write it as a "
                                     "string literal, format(\"...\", ...), a named string "
                                     "constant or a function returning one)" % (site, name))
                return None
            msg = found[0]
        elif isinstance(msg_rule, int):
            msg = self.resolve(args[msg_rule], where) if len(args) > msg_rule else None
            if msg is None:
                self.problems.append("%s: cannot read the message text of this %s" % (site, name))
                return None
        else:
            msg = [("text", t) for t in msg_rule]
        return msg, num, where[1], site

    def run(self):
        # Functions that hand their own message or number on are reporters
        # too: find them until no new one turns up.
        while True:
            added = False
            self.problems = []
            for src, offset, name, args in list(self.calls()):
                got = self.read_call(src, offset, name, args)
                if got is None:
                    continue
                msg, num, function, _ = got
                passes = num[0] == "param" or any(m[0] == "param" for m in msg)
                if not passes or function is None or function.name in self.reporters:
                    continue
                params = [m for m in msg if m[0] == "param"]
                msg_rule = params[0][1] if params else [m[1] for m in msg]
                num_rule = num[1] if num[0] == "param" else ("fixed", num[1])
                self.reporters[function.name] = (msg_rule, num_rule)
                added = True
            if not added:
                break
        self.problems = []
        for src, offset, name, args in self.calls():
            got = self.read_call(src, offset, name, args)
            if got is None:
                continue
            msg, num, function, site = got
            if num[0] == "param" or any(m[0] == "param" for m in msg):
                if function is not None and function.name in self.reporters:
                    continue  # passed on: read at the callers
                self.problems.append("%s: the message or number comes from elsewhere" % site)
                continue
            for m in msg:
                self.messages.setdefault((num[1], m[1]), []).append(site)
        for number, text, path in SELF_WRITTEN:
            src = [s for s in self.sources if s.shown == path]
            body = src[0].text if src else ""
            if '"%s"' % text not in body or not re.search(r"\b%d\b" % number, body):
                self.problems.append("%s: no longer writes %d \"%s\"" % (path, number, text))
            else:
                self.messages.setdefault((number, text), []).append(path)
        return self


def literal_text(literals):
    """The contents of adjacent string literals, escapes as written."""
    return "".join(re.findall(r"\"((?:[^\"\\\n]|\\.)*)\"", literals))


# ---- Reading the reference ---------------------------------------------------------

CONVERSION = re.compile(r"%(?:\d+)?(?:fs|ld|li|lx|[sdixc])")
PLACEHOLDER = re.compile(r"<[^<>`]+>")


def heading_pattern(code_text):
    """The code's text as a pattern for the heading: each conversion is a
    placeholder."""
    parts = CONVERSION.split(code_text)
    return "".join(re.escape(p) + ("(?:%s)" % PLACEHOLDER.pattern if i < len(parts) - 1 else "")
                   for i, p in enumerate(parts))


def printed_pattern(heading_text):
    """The heading's text as a pattern for the printed message."""
    text = heading_text
    while text.endswith("\\n"):
        text = text[:-2]
    pieces = PLACEHOLDER.split(text)
    # Blanks may differ at the ends of printed lines, which are compared
    # without their trailing blanks.
    return "".join(re.escape(p).replace(r"\\n", "\n").replace(r"\ ", r"\s*")
                   + (".*?" if i < len(pieces) - 1 else "")
                   for i, p in enumerate(pieces))


class Entry:
    def __init__(self, number, text, line):
        self.number = number
        self.text = text
        self.line = line
        self.cls = None
        self.files = []  # (name, content)
        self.consoles = []  # [(command, [expected lines])]
        self.not_drawn = None

    def where(self):
        return "docs/diagnostics.md:%d (%d: %s)" % (self.line, self.number, self.text)


HEADING = re.compile(r"^### (\d+): `(.*)`\s*$")
DIAGNOSTIC_LINE = re.compile(r"^(Note|Warning|Error) +(\d)(\d{3}) +\(\d+,\d+\) *(.*)$")


def parse_reference(path, problems):
    entries = []
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    entry, i = None, 0
    while i < len(lines):
        line = lines[i]
        m = HEADING.match(line)
        if line.startswith("#"):
            entry = None
            if m:
                entry = Entry(int(m.group(1)), m.group(2), i + 1)
                entries.append(entry)
            elif line.startswith("### "):
                problems.append("docs/diagnostics.md:%d: a heading not of the form "
                                "'### NNN: `text`'" % (i + 1))
        elif entry is not None and line.startswith("```"):
            info = line[3:].strip()
            j = i + 1
            while j < len(lines) and not lines[j].startswith("```"):
                j += 1
            block = lines[i + 1:j]
            if info.startswith("file:"):
                entry.files.append((info[5:], "\n".join(block) + "\n"))
            elif info == "console":
                commands = []
                for b in block:
                    if b.startswith("$ "):
                        commands.append((b[2:], []))
                    elif commands:
                        commands[-1][1].append(b.rstrip())
                entry.consoles += commands
            i = j
        elif entry is not None:
            c = re.match(r"^Class: (note|warning|error|fatal error)\b", line)
            if c:
                entry.cls = c.group(1)
            n = re.match(r"^Not drawn by a source:(.*)$", line)
            if n:
                entry.not_drawn = n.group(1).strip()
        i += 1
    return entries


def check_entry_form(entry, problems):
    expected_class = CLASSES.get(entry.number // 100)
    if entry.cls != expected_class:
        problems.append("%s: 'Class: %s' expected" % (entry.where(), expected_class))
    if entry.not_drawn is not None:
        if len(entry.not_drawn.split()) < 3:
            problems.append("%s: 'Not drawn by a source:' needs its reason" % entry.where())
        return
    if not entry.consoles:
        problems.append("%s: neither a console block nor 'Not drawn by a source:'" % entry.where())
        return
    wanted = re.compile(printed_pattern(entry.text), re.S)
    self_written = entry.number in [n for n, _, _ in SELF_WRITTEN]
    for _, expected in entry.consoles:
        for k, line in enumerate(expected):
            if self_written and wanted.fullmatch(line):
                return  # written as a plain line
            m = DIAGNOSTIC_LINE.match(line.lstrip("\u2026"))
            if m and int(m.group(3)) == entry.number:
                shown = "\n".join([m.group(4)] + expected[k + 1:])
                if wanted.match(shown):
                    return
    problems.append("%s: no expected console line shows this diagnostic" % entry.where())


# ---- Drawing the diagnostics -------------------------------------------------------


def line_pattern(expected):
    """An expected line as a pattern: "…" stands for any text."""
    return re.compile("(?:.*)".join(re.escape(p) for p in expected.split("\u2026")) + r"\Z")


def contains_in_order(output_lines, expected):
    at = 0
    for want in expected:
        pattern = line_pattern(want)
        while at < len(output_lines) and not pattern.match(output_lines[at]):
            at += 1
        if at == len(output_lines):
            return want
        at += 1
    return None


def draw(entry, tool_dirs):
    """Runs the entry's commands; returns a problem text or None."""
    with tempfile.TemporaryDirectory(prefix="xq32-diag-") as work:
        for name, content in entry.files:
            path = os.path.join(work, name)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w", encoding="latin-1", newline="") as f:
                f.write(content)
        env = dict(os.environ)
        env["PATH"] = os.pathsep.join(tool_dirs + [env.get("PATH", "")])
        for command, expected in entry.consoles:
            try:
                run = subprocess.run(["/bin/sh", "-c", command], cwd=work, env=env,
                                     stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                                     stderr=subprocess.STDOUT, timeout=TIMEOUT)
            except subprocess.TimeoutExpired:
                return "%s: '%s' timed out" % (entry.where(), command)
            output = run.stdout.decode("latin-1")
            lines = [l.rstrip() for l in output.split("\n")]
            missing = contains_in_order(lines, expected)
            if missing is not None:
                shown = lines[-40:] if len(lines) > 40 else lines
                return ("%s: '%s' did not print the line\n    %s\n  in its output%s:\n%s"
                        % (entry.where(), command, missing,
                           " (the last 40 lines)" if len(lines) > 40 else "",
                           "".join("    | " + l + "\n" for l in shown)))
    return None


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--source-dir", required=True)
    parser.add_argument("--list", action="store_true",
                        help="print the messages read from the sources and stop")
    parser.add_argument("--no-run", action="store_true", help="check the text only")
    parser.add_argument("tools", nargs="*",
                        help="the built xq32 and the other programs the examples run")
    args = parser.parse_args()

    found = Extraction(args.source_dir).run()
    problems = list(found.problems)
    if args.list:
        for (number, text), sites in sorted(found.messages.items()):
            print("%3d  %-60s %s" % (number, text, sites[0]))
        for p in problems:
            print("problem: " + p)
        return 1 if problems else 0

    reference = os.path.join(args.source_dir, "docs", "diagnostics.md")
    entries = parse_reference(reference, problems)
    last = 0
    for e in entries:
        check_entry_form(e, problems)
        if e.number < last:
            problems.append("%s: entries go in number order" % e.where())
        last = e.number
    documented = {}
    for e in entries:
        for (number, text) in found.messages:
            if number == e.number and re.fullmatch(heading_pattern(text), e.text):
                documented.setdefault((number, text), []).append(e)
                break
        else:
            problems.append("%s: the compiler prints no such message" % e.where())
    for (number, text), sites in sorted(found.messages.items()):
        if (number, text) not in documented:
            problems.append("%s: %d \"%s\" is not in docs/diagnostics.md" % (sites[0], number, text))
        elif len(documented[(number, text)]) > 1:
            problems.append("%d \"%s\" has more than one entry" % (number, text))

    drawn = [e for e in entries if e.not_drawn is None and e.consoles]
    if args.tools and not args.no_run:
        tool_dirs = []
        for tool in args.tools:
            where = os.path.dirname(os.path.abspath(tool))
            if where not in tool_dirs:
                tool_dirs.append(where)
        with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
            for failure in pool.map(lambda e: draw(e, tool_dirs), drawn):
                if failure:
                    problems.append(failure)

    for p in problems:
        print("FAIL: " + p)
    print("%d messages in the sources, %d entries, %d drawn by a command, %d not drawn"
          % (len(found.messages), len(entries), len(drawn),
             sum(1 for e in entries if e.not_drawn is not None)))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())

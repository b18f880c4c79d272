#!/usr/bin/env python3
"""Writes realistic macro sources for the benchmarks, and the same programs
in Lua 5.4, statement for statement, so that `luac5.4 -p` does the same work
as xq32 on them.

A program is a main source with global declarations, `#include`s of a few
include files, and a chain of procedures: each one has parameters and
locals, uses every statement kind (if/elseif/else, while with continue,
repeat, loop with break, for to/downto/by, do times, case with values, lists
and ranges, goto and a label, return), integer and string expressions, and
built-in calls, and calls the procedure before it. `Main` calls the last one,
so that every name is used and the compilation is clean.

    gen.py program DIR NAME PROCS [--includes K] [--filler LINES]
        writes DIR/NAME.s, its include files DIR/NAME_incN.s, and DIR/NAME.lua
    gen.py fill DIR NAME XQ32
        the largest program whose code still fits the code image: searches
        the procedure count and then filler lines with the given compiler
    gen.py many DIR NAME PROCS [--files F]
        a program of many small procedures, the shape of real macros: PROCS
        procedures of about 22 lines (four kinds, each calling the one
        before it) spread evenly over the main source and F - 1 include
        files (default: one file per 20 procedures); DIR/NAME.lua as above
    gen.py small DIR COUNT
        COUNT small sources DIR/smallN.s (one to three short procedures)

The files written are listed on standard output, the macro sources first,
then the Lua file (one per line, "s " or "lua " before the path). Include
files are found in the current directory: run xq32 from DIR.
"""

import os
import subprocess
import sys

# Procedure names as macro authors write them: verbs and nouns, not a
# sorted sequence.
VERBS = ["Find", "Mark", "Goto", "Del", "Ins", "Copy", "Wrap", "Trim", "Load", "Save", "Join",
         "Split", "Sort", "Fill", "Show", "Edit", "Scan", "Move"]
NOUNS = ["Word", "Line", "Block", "Para", "File", "Tab", "Mark", "Col", "Text", "Key", "Menu",
         "Buffer", "Window", "Char"]


def proc_name(i):
    return f"{VERBS[(i * 7) % len(VERBS)]}{NOUNS[(i * 5) % len(NOUNS)]}{i}"


class TwoTexts:
    """The lines of one program in both languages, indented by level."""

    def __init__(self):
        self.s, self.l = [], []

    def both(self, level, text, lua_text=None):
        """A line of both languages; the Lua text when it differs."""
        self.s.append("    " * level + text)
        self.l.append("    " * level + (text if lua_text is None else lua_text))

    def pmx(self, level, text):
        self.s.append("    " * level + text)

    def lua(self, level, text):
        self.l.append("    " * level + text)


def procedure(i, prev):
    """The text of procedure i in both languages."""
    name = proc_name(i)
    k = i % 13
    t = TwoTexts()
    s, l, both, pmx, lua = t.s, t.l, t.both, t.pmx, t.lua

    both(0, f"// procedure {i}: every statement kind", f"-- procedure {i}: every statement kind")
    both(0, f"integer proc {name}(integer a, integer b, string text)",
         f"function {name}(a, b, text)")
    both(1, f"integer x = a * {k + 3} + b, y = 0, n", f"local x, y, n = a * {k + 3} + b, 0")
    both(1, f"string t[80] = 'p{i}'", f"local t = 'p{i}'")
    both(1, "string u[120]", "local u")
    both(1, "u = text + t + Str(a)", "u = text .. t .. Str(a)")
    both(1, f"if x > {k} and a <> b", f"if x > {k} and a ~= b then")
    both(2, "y = x mod 7 + (b & 0xFF)", "y = x % 7 + (b & 0xFF)")
    both(1, f"elseif x == {k + 1} or Pos('z', u) > 0", f"elseif x == {k + 1} or Pos('z', u) > 0 then")
    both(2, "y = 1")
    both(1, "else")
    both(2, "y = -x + (a shl 2) - (b shr 1)", "y = -x + (a << 2) - (b >> 1)")
    both(1, "endif", "end")
    both(1, "while y < 100", "while y < 100 do")
    both(2, "y = y + x / 2 + 1", "y = y + x // 2 + 1")
    both(2, "if (y & 1) == 1", "if (y & 1) == 1 then")
    both(3, "continue", f"goto next{i}")
    both(2, "endif", "end")
    both(2, "y = (y shl 1) | 1", "y = (y << 1) | 1")
    lua(2, f"::next{i}::")
    both(1, "endwhile", "end")
    both(1, "for n = 1 to 10 by 2", "for n = 1, 10, 2 do")
    both(2, "y = y + n * 3")
    both(1, "endfor", "end")
    both(1, "for n = 10 downto 1", "for n = 10, 1, -1 do")
    both(2, "y = y - (n ^ 5)", "y = y - (n ~ 5)")
    both(1, "endfor", "end")
    both(1, "repeat")
    both(2, "y = y - 3")
    both(1, "until y < 50")
    both(1, f"do {k % 4 + 2} times", f"for _ = 1, {k % 4 + 2} do")
    both(2, "t = t + Str(y) + ','", "t = t .. Str(y) .. ','")
    both(1, "enddo", "end")
    pmx(1, "case x")
    pmx(2, "when 0")
    lua(1, "if x == 0 then")
    both(3, "y = y + 1")
    pmx(2, "when 1, 2, 3")
    lua(1, "elseif x == 1 or x == 2 or x == 3 then")
    both(3, "y = y + 2")
    pmx(2, f"when 4 .. {k + 9}")
    lua(1, f"elseif x >= 4 and x <= {k + 9} then")
    both(3, "y = y + 3")
    pmx(2, "otherwise")
    lua(1, "else")
    both(3, "y = y + 4")
    both(1, "endcase", "end")
    both(1, "loop", "while true do")
    both(2, "y = y + 7")
    both(2, "if y > 200", "if y > 200 then")
    both(3, "break")
    both(2, "endif", "end")
    both(1, "endloop", "end")
    both(1, "if length(t) > 70 or Pos('p', t) == 0", "if #t > 70 or Pos('p', t) == 0 then")
    both(2, "goto done", f"goto done")
    both(1, "endif", "end")
    both(1, f"AddLine(t[1:5] + u[2..4] + Upper(text))",
         f"AddLine(string.sub(t, 1, 5) .. string.sub(u, 2, 4) .. Upper(text))")
    both(1, "InsertText(Format(y:8, ' ', x), 1)", "InsertText(Format(y, ' ', x), 1)")
    both(1, "Message('procedure {}: ', y, ' ', x)".format(i), "Message('procedure {}: ', y, ' ', x)".format(i))
    if prev:
        both(1, f"y = y + {prev}(x, y - {k}, t)")
    both(0, "done:", "::done::")
    both(1, "return(y + x)", "do return y + x end")
    both(0, f"end {name}", "end")
    s.append("")
    l.append("")
    return s, l


def small_procedure(i, prev):
    """The text of small procedure i in both languages: one of four kinds of
    about 22 lines (a search loop, a line walk, a dispatch by cases and a
    string builder), all `integer proc Name(integer a, string s)`."""
    name = f"{VERBS[(i * 5) % len(VERBS)]}{NOUNS[(i * 3) % len(NOUNS)]}{i}"
    k = i % 7
    t = TwoTexts()
    s, l, both, pmx, lua = t.s, t.l, t.both, t.pmx, t.lua

    call = f"{prev}(n, w)" if prev else "n"
    kind = i % 4
    both(0, f"// {name}: helper {i} of kind {kind}", f"-- {name}: helper {i} of kind {kind}")
    both(0, "//   a: a count or a position, s: the text to work on",
         "--   a: a count or a position, s: the text to work on")
    both(0, f"integer proc {name}(integer a, string s)", f"function {name}(a, s)")
    if kind == 0:  # search loop
        both(1, f"integer n = a + {k}, found = 0", f"local n, found = a + {k}, 0")
        both(1, "string w[40] = s", "local w = s")
        both(1, "if length(w) == 0", "if #w == 0 then")
        both(2, "return(0)", "do return 0 end")
        both(1, "endif", "end")
        both(1, "while n > 0", "while n > 0 do")
        both(2, "if Pos(w, GetText(1, 80)) > 0", "if Pos(w, GetText(1, 80)) > 0 then")
        both(3, "found = found + 1")
        both(2, "endif", "end")
        both(2, "n = n - 1")
        both(1, "endwhile", "end")
        both(1, f"if found > {k % 3}", f"if found > {k % 3} then")
        both(2, f"Message('{name}: ', found)")
        both(1, "else")
        both(2, "AddLine(w + Str(n))", "AddLine(w .. Str(n))")
        both(1, "endif", "end")
        both(1, f"return(found + {call})", f"do return found + {call} end")
    elif kind == 1:  # line walk
        both(1, "integer n = 0, line = CurrLine()", "local n, line = 0, CurrLine()")
        both(1, "string w[80] = ''", "local w = ''")
        both(1, "PushPosition()")
        both(1, f"for n = 1 to a + {k + 2}", f"for n = 1, a + {k + 2} do")
        both(2, "if not Down()", "if not Down() then")
        both(3, "break")
        both(2, "endif", "end")
        both(2, "BegLine()")
        both(2, "w = GetText(1, 40)")
        both(2, "if Pos(s, w) == 1", "if Pos(s, w) == 1 then")
        both(3, "line = CurrLine()")
        both(2, "endif", "end")
        both(1, "endfor", "end")
        both(1, "PopPosition()")
        both(1, "n = line - a")
        both(1, f"return(n + {call})", f"do return n + {call} end")
    elif kind == 2:  # dispatch by cases
        both(1, f"integer n = a mod {k + 3}", f"local n = a % {k + 3}")
        both(1, "string w[40] = Upper(s)", "local w = Upper(s)")
        pmx(1, "case n")
        pmx(2, "when 0")
        lua(1, "if n == 0 then")
        both(3, "GotoPos(a)")
        pmx(2, "when 1, 2")
        lua(1, "elseif n == 1 or n == 2 then")
        both(3, "EndLine()")
        both(3, "n = CurrCol()")
        pmx(2, "when 3 .. 5")
        lua(1, "elseif n >= 3 and n <= 5 then")
        both(3, "MarkLine()")
        both(3, "UnMarkBlock()")
        pmx(2, "otherwise")
        lua(1, "else")
        both(3, "n = Val(w) + NumLines()")
        both(1, "endcase", "end")
        both(1, "w = w + '-' + Str(n)", "w = w .. '-' .. Str(n)")
        both(1, f"return(n * {k + 1} + {call})", f"do return n * {k + 1} + {call} end")
    else:  # string builder
        both(1, "integer n = 0", "local n = 0")
        both(1, "string w[100] = '', t[20] = s", "local w, t = '', s")
        both(1, f"repeat")
        both(2, "w = w + t[1:2] + ','", "w = w .. string.sub(t, 1, 2) .. ','")
        both(2, "n = n + 1")
        both(1, f"until n >= a + {k}", f"until n >= a + {k}")
        both(1, "if length(w) > 60 or n > 9", "if #w > 60 or n > 9 then")
        both(2, "w = w[1..60]", "w = string.sub(w, 1, 60)")
        both(1, "elseif Pos(';', w) > 0", "elseif Pos(';', w) > 0 then")
        both(2, "w = ''")
        both(1, "endif", "end")
        both(1, "InsertText(w, 1)")
        both(1, f"Message('{name} ', n, ' ', length(w))", f"Message('{name} ', n, ' ', #w)")
        both(1, f"return(n + {call})", f"do return n + {call} end")
    # every kind counts its calls just before its return
    s.insert(len(s) - 1, "    counter = counter + 1")
    l.insert(len(l) - 1, "    counter = counter + 1")
    both(0, f"end {name}", "end")
    s.append("")
    l.append("")
    return name, s, l


def many(out_dir, name, procs, files=0):
    """Writes a program of `procs` small procedures spread evenly over the main
    source and `files` - 1 include files. Returns the lists of files written."""
    os.makedirs(out_dir, exist_ok=True)
    files = files if files > 0 else max(1, (procs + 19) // 20)
    files = max(1, min(files, procs)) if procs else 1
    bounds = [procs * f // files for f in range(files + 1)]
    head_s = [f"// {name}.s: generated benchmark program ({procs} small procedures)", "",
              "integer counter = 0", "string title[40] = 'many'", ""]
    head_l = [f"-- {name}.lua: generated benchmark program ({procs} small procedures)", "",
              "counter = 0", "title = 'many'", ""]
    s_files = []
    prev = None
    for f in range(files - 1):
        inc_name = f"{name}_inc{f}"
        inc_s = [f"// {inc_name}.s: procedures {bounds[f]} to {bounds[f + 1] - 1}", ""]
        head_l += [f"-- {inc_name}: procedures {bounds[f]} to {bounds[f + 1] - 1}", ""]
        for i in range(bounds[f], bounds[f + 1]):
            prev, ps, pl = small_procedure(i, prev)
            inc_s += ps
            head_l += pl
        write(os.path.join(out_dir, inc_name + ".s"), inc_s)
        s_files.append(os.path.join(out_dir, inc_name + ".s"))
        head_s.append(f'#include "{inc_name}.s"')
    head_s.append("")
    body_s, body_l = [], []
    for i in range(bounds[files - 1], bounds[files]):
        prev, ps, pl = small_procedure(i, prev)
        body_s += ps
        body_l += pl
    main_s = ["proc Main()", "    counter = counter + 1"]
    main_l = ["function Main()", "    counter = counter + 1"]
    if prev:
        main_s.append(f"    Message(title, ' ', {prev}(counter, title))")
        main_l.append(f"    Message(title, ' ', {prev}(counter, title))")
    main_s += ["end Main", ""]
    main_l += ["end", ""]
    main_path_s = os.path.join(out_dir, name + ".s")
    main_path_l = os.path.join(out_dir, name + ".lua")
    write(main_path_s, head_s + body_s + main_s)
    write(main_path_l, head_l + body_l + main_l)
    return [main_path_s] + s_files, [main_path_l]


def filler(lines):
    """A procedure of straight-line built-in calls (to top up the code)."""
    s = ["proc Filler()", "    integer n = 0"]
    l = ["function Filler()", "    local n = 0"]
    for j in range(lines):
        s.append(f"    n = n + Val('{j}') * {j % 9 + 1}")
        l.append(f"    n = n + Val('{j}') * {j % 9 + 1}")
    s += ["    Message('filler ', n)", "end Filler", ""]
    l += ["    Message('filler ', n)", "end", ""]
    return s, l


def program(out_dir, name, procs, includes=4, filler_lines=-1):
    """Writes a program of `procs` procedures, spread over the main source and
    `includes` include files. Returns the lists of files written."""
    os.makedirs(out_dir, exist_ok=True)
    includes = max(0, min(includes, procs))
    per_file = procs // (includes + 1) if procs else 0
    chunks = []
    start = 0
    for f in range(includes):
        chunks.append(range(start, start + per_file))
        start += per_file
    main_range = range(start, procs)

    head_s = [f"// {name}.s: generated benchmark program ({procs} procedures)", ""]
    head_l = [f"-- {name}.lua: generated benchmark program ({procs} procedures)", ""]
    head_s += ["constant Limit = 10, Twice = 2", "integer counter = 0, total = 100",
               "string title[40] = 'benchmark'", ""]
    head_l += ["Limit, Twice = 10, 2", "counter, total = 0, 100", "title = 'benchmark'", ""]

    # luac compiles one file at a time and has no include directive: the
    # Lua program holds the include files' text where the #include stands.
    s_files = []
    prev = None
    for f, r in enumerate(chunks):
        inc_name = f"{name}_inc{f}"
        inc_s = [f"// {inc_name}.s: procedures {r.start} to {r.stop - 1}", ""]
        head_l += [f"-- {inc_name}: procedures {r.start} to {r.stop - 1}", ""]
        for i in r:
            ps, pl = procedure(i, prev)
            inc_s += ps
            head_l += pl
            prev = proc_name(i)
        write(os.path.join(out_dir, inc_name + ".s"), inc_s)
        s_files.append(os.path.join(out_dir, inc_name + ".s"))
        head_s.append(f'#include "{inc_name}.s"')
    if chunks:
        head_s.append("")

    body_s, body_l = [], []
    for i in main_range:
        ps, pl = procedure(i, prev)
        body_s += ps
        body_l += pl
        prev = proc_name(i)
    if filler_lines >= 0:
        fs, fl = filler(filler_lines)
        body_s += fs
        body_l += fl

    main_s = ["proc Main()", "    integer r = 0", "    counter = Limit * Twice"]
    main_l = ["function Main()", "    local r = 0", "    counter = Limit * Twice"]
    if prev:
        main_s.append(f"    r = {prev}(counter, total, title)")
        main_l.append(f"    r = {prev}(counter, total, title)")
    if filler_lines >= 0:
        main_s.append("    Filler()")
        main_l.append("    Filler()")
    main_s += ["    Message(title, ' ', r)", "end Main", ""]
    main_l += ["    Message(title, ' ', r)", "end", ""]

    main_path_s = os.path.join(out_dir, name + ".s")
    main_path_l = os.path.join(out_dir, name + ".lua")
    write(main_path_s, head_s + body_s + main_s)
    write(main_path_l, head_l + body_l + main_l)
    return [main_path_s] + s_files, [main_path_l]


def write(path, lines):
    with open(path, "w", encoding="ascii") as f:
        f.write("\n".join(lines) + "\n")


def fits(xq32, out_dir, name, procs, filler_lines):
    """Whether the program's code fits the code image."""
    program(out_dir, name, procs, filler_lines=filler_lines)
    run = subprocess.run([os.path.abspath(xq32), "-q", name + ".s", name + ".mac"], cwd=out_dir,
                         capture_output=True, text=True)
    if run.returncode != 0:
        if "Macro too long" in run.stdout:
            return False
        sys.exit(f"gen.py: {name}.s does not compile:\n{run.stdout}")
    return True


def fill(out_dir, name, xq32):
    """The program closest to the code image's limit: the most procedures that
    fit, then the most filler lines that still fit."""
    lo, hi = 1, 2
    while fits(xq32, out_dir, name, hi, -1):
        lo, hi = hi, hi * 2
    while hi - lo > 1:
        mid = (lo + hi) // 2
        if fits(xq32, out_dir, name, mid, -1):
            lo = mid
        else:
            hi = mid
    procs = lo
    flo, fhi = 0, 1
    while fits(xq32, out_dir, name, procs, fhi):
        flo, fhi = fhi, fhi * 2
    if not fits(xq32, out_dir, name, procs, flo):
        flo = -1
    else:
        while fhi - flo > 1:
            mid = (flo + fhi) // 2
            if fits(xq32, out_dir, name, procs, mid):
                flo = mid
            else:
                fhi = mid
    return program(out_dir, name, procs, filler_lines=flo)


def small(out_dir, count):
    """`count` small sources: one to three short procedures each."""
    os.makedirs(out_dir, exist_ok=True)
    paths = []
    for n in range(count):
        lines = [f"// small{n}.s", f"integer hits = {n}", ""]
        for p in range(n % 3):
            lines += [f"proc Helper{p}(integer a)", "    if a > hits",
                      f"        AddLine('helper {p} ' + Str(a))", "    endif",
                      "    hits = hits + 1", "end", ""]
        lines += ["proc Main()", "    integer i"]
        lines += ["    for i = 1 to 3", f"        Message('small {n} ', i + hits)", "    endfor"]
        lines += [f"    Helper{p}(i)" for p in range(n % 3)]
        lines += ["end", ""]
        path = os.path.join(out_dir, f"small{n}.s")
        write(path, lines)
        paths.append(path)
    return paths, []


def main(argv):
    if len(argv) < 2:
        sys.exit(__doc__)
    cmd = argv[1]
    if cmd == "program" and len(argv) >= 5:
        includes, filler_lines = 4, -1
        rest = argv[5:]
        while rest:
            if rest[0] == "--includes":
                includes = int(rest[1])
            elif rest[0] == "--filler":
                filler_lines = int(rest[1])
            else:
                sys.exit(f"gen.py: unknown option {rest[0]}")
            rest = rest[2:]
        s, l = program(argv[2], argv[3], int(argv[4]), includes, filler_lines)
    elif cmd == "fill" and len(argv) == 5:
        s, l = fill(argv[2], argv[3], argv[4])
    elif cmd == "many" and len(argv) in (5, 7):
        files = int(argv[6]) if len(argv) == 7 and argv[5] == "--files" else 0
        if len(argv) == 7 and argv[5] != "--files":
            sys.exit(f"gen.py: unknown option {argv[5]}")
        s, l = many(argv[2], argv[3], int(argv[4]), files)
    elif cmd == "small" and len(argv) == 4:
        s, l = small(argv[2], int(argv[3]))
    else:
        sys.exit(__doc__)
    for p in s:
        print("s", p)
    for p in l:
        print("lua", p)


if __name__ == "__main__":
    main(sys.argv)

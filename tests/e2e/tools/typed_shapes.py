#!/usr/bin/env python3
"""Compiles the built-in calls of real macro sources as the typed usage table
(Inputs/builtin-typed-usage.tsv) describes them: for every command and every
argument count seen, a call whose argument at each position has the type most
calls pass there (an integer, a string, one character, a procedure or
definition, or nothing), written the way most of those calls write it (a
variable, a literal or a computed value), and whose result is used the way
most calls use it (an integer comparison, a concatenation, a condition, an
argument of another command, ...). Besides the commonest use, every other
kind of value use (integer, string, character, condition) made by at least a
quarter of the calls whose value is used is compiled as well.

Each command is compiled in one file; when the file does not compile, each of
its calls is compiled alone so that every failing call is reported.

usage: typed_shapes.py XQ32 TYPED-USAGE.tsv BUILTINS.md WORKDIR
"""
import os
import re
import subprocess
import sys
from collections import Counter

xq32, usage_path, docs_path, work = sys.argv[1:5]

# Calls that are not compiled, with the reason. A listed call that compiles
# after all is reported, so that the list cannot outlive its reasons.
EXCLUDED = {
    ("PutLine", 1): "one call of 206 passes the text alone; the width it leaves "
                    "out has no default (the other 205 pass it)",
}

# The catalogue as the generated reference lists it.
catalogue = {}
for line in open(docs_path, encoding="utf-8"):
    m = re.match(r"\| `([^`]+)` \| ([^|]*) \| ([^|]*) \| ([^|]*) \|", line)
    if not m:
        continue
    name, result, params, remarks = (g.strip() for g in m.groups())
    if params.startswith("items"):
        kinds = None  # a formatted item list: any number of strings or numbers
    elif params in ("none", "optional repeat count"):
        kinds = []
    else:
        kinds = [p.split(" (")[0] for p in params.split(", ")]
    catalogue[name] = {"params": kinds, "system": "system only" in remarks,
                       "variant": "called with arguments it is" in remarks, "result": result}


def record(name, count):
    """The catalogue row a call with `count` arguments uses."""
    entry = catalogue[name]
    if count > 0 and entry["variant"]:
        return catalogue.get(name + "+") or catalogue.get(name + "2") or entry
    return entry


def counts_of(text):
    """"k:n,k:n" (or blank-separated) as {k: n}."""
    out = {}
    for part in filter(None, re.split(r"[ ,]", text)):
        key, _, n = part.rpartition(":")
        out[key] = out.get(key, 0) + int(n)
    return out


def by_position(text):
    """"1=k:n,k:n; 2=..." as {1: {k: n}, ...}."""
    out = {}
    for part in filter(None, (p.strip() for p in text.split(";"))):
        pos, _, rest = part.partition("=")
        out[int(pos)] = counts_of(rest)
    return out


usage = {}
for line in open(usage_path, encoding="utf-8"):
    if line.startswith("#") or line.startswith("name\t"):
        continue
    cols = line.rstrip("\n").split("\t")
    usage[cols[0]] = {
        "counts": {int(k): n for k, n in counts_of(cols[3]).items()},
        "kinds": by_position(cols[4]), "types": by_position(cols[5]),
        "uses": counts_of(cols[6]), "details": counts_of(cols[7]),
        "uses0": None if cols[8] == "-" else counts_of(cols[8]),
    }


def result_type(name):
    """I, S or C for what the command gives in the catalogue, else None."""
    entries = [catalogue[name]]
    if catalogue[name]["variant"]:
        entries.append(record(name, 1))
    for e in entries:
        r = e["result"]
        if r.startswith(("integer", "boolean")):
            return "I"
        if r.startswith("string"):
            return "S"
        if r.startswith("character"):
            return "C"
    return None


def kind_type(kind):
    """The type of an argument kind of the table."""
    if kind in ("int", "var-int"):
        return "I"
    if kind in ("str", "var-str"):
        return "S"
    if kind == "chr1":
        return "C"
    if kind in ("proc", "menu", "def", "editvar"):
        return "O"
    if kind == "empty":
        return "E"
    if kind.startswith("cmd:") and kind[4:] in catalogue:
        return result_type(kind[4:])
    return None


# Names of the prelude for the parameters that take a name.
NAMED = {"procedure": "P", "register": "R", "key definition": "K", "menu": "M",
         "menu or integer variable": "M", "data definition": "D",
         "help definition": "H", "command map": "C", "editor variable": "Insert"}
# What each kind of argument looks like: a variable, a literal, a computed value.
WRITTEN = {
    ("I", "var-int"): "i", ("I", "int"): "1", ("I", "cmd"): "(i + 1)",
    ("S", "var-str"): "s", ("S", "str"): "'text'", ("S", "cmd"): "s + 'x'",
    ("C", "chr1"): "'x'", ("C", "cmd"): "chr(i)",
}
DEFAULT = {"I": "1", "S": "'text'", "C": "'x'"}


def argument(name, count, pos):
    """The argument at `pos` of a call of `name` with `count` arguments."""
    t = usage[name]
    params = record(name, count)["params"]
    kind = params[pos - 1] if params and pos <= len(params) else None
    typed = Counter({k: n for k, n in t["types"].get(pos, {}).items() if k != "U"})
    if not typed:
        # Only arguments of unknown type: a variable that fits the parameter.
        if kind in NAMED:
            return NAMED[kind]
        return "s" if kind and kind.startswith(("string", "character")) else "i"
    majority = max(typed, key=lambda k: (typed[k], k))
    if majority == "E":
        return ""
    if majority == "O":
        return NAMED.get(kind, "i")
    written = Counter()
    for k, n in t["kinds"].get(pos, {}).items():
        if kind_type(k) == majority:
            written["cmd" if k.startswith("cmd:") else k] += n
    if not written:
        return DEFAULT[majority]
    return WRITTEN[(majority, max(written, key=lambda k: (written[k], k)))]


def call(name, count, at=None, inner=None):
    """A call with the usual arguments; `inner` replaces the one at `at`."""
    args = [inner if pos == at else argument(name, count, pos) for pos in range(1, count + 1)]
    return f"{name}({', '.join(args)})"


def top_detail(details, use):
    """The commonest detail of a use ("assign" of "int-ctx/assign"), or ""."""
    found = {k.split("/", 1)[1]: n for k, n in details.items() if k.startswith(use + "/")}
    return max(found, key=lambda k: (found[k], k)) if found else ""


def passed_on(name, x, consumer):
    """The call `x` of `name` as an argument of `consumer`, at a position
    where the table saw such calls."""
    if consumer not in usage or consumer not in catalogue:
        return None
    t = usage[consumer]
    for pos in sorted(t["kinds"]):
        if f"cmd:{name}" in t["kinds"][pos]:
            counts = [c for c in t["counts"] if c >= pos]
            count = max(counts, key=lambda c: (t["counts"][c], -c))
            return call(consumer, count, pos, x)
    return None


def used(x, use, details):
    """Statements that use the value of the call `x` as `use` says."""
    if use == "stmt":
        return [x]
    if use == "int-ctx":
        detail = top_detail(details, use)
        if detail == "case":
            return [f"case {x}", "    when 32", "        i = 0", "    otherwise", "        i = 1",
                    "endcase"]
        test = {"cmp-neg": "< 0", "cmp-small": "== 32", "cmp-big": "> 1000", "cmp-bool": "== 1",
                "cmp-other": "<> j"}.get(detail)
        if test:
            return [f"if {x} {test}", "    i = 0", "endif"]
        if detail.startswith("in-item"):
            return [f"if j in {x}, 2", "    i = 0", "endif"]
        if detail.startswith("in-"):
            return [f"if {x} in 1, 2", "    i = 0", "endif"]
        form = {"arith": "i = {} * 2 + 1", "chr": "s = chr({})", "str": "s = str({})",
                "proc-param": "IntParameter({})"}.get(detail, "i = {}")
        return [form.format(x)]
    if use == "str-ctx":
        detail = top_detail(details, use)
        if detail == "cmp":
            return [f"if {x} == 'abc'", "    i = 0", "endif"]
        form = {"assign": "s = {}", "length": "i = length({})", "asc": "i = asc({})",
                "proc-param": "StrParameter({})"}.get(detail, "s = {} + 'x'")
        return [form.format(x)]
    if use == "chr-ctx":
        return [f"if {x} == 'a'", "    i = 0", "endif"]
    if use == "bool-ctx":
        detail = top_detail(details, use)
        if detail == "while":
            return [f"while {x}", "    i = 0", "endwhile"]
        if detail == "until":
            return ["repeat", "    i = 0", f"until {x}"]
        if detail == "iif":
            return [f"i = iif({x}, 1, 2)"]
        cond = {"not": "not {}", "and": "{} and j", "or": "{} or j"}.get(detail, "{}")
        return [f"if {cond.format(x)}", "    i = 0", "endif"]
    return None


def uses_for(name, count):
    """The result uses of the calls with `count` arguments: for a command with
    a variant, the calls without arguments are counted apart."""
    t = usage[name]
    if t["uses0"] is None:
        return t["uses"]
    if count == 0:
        return t["uses0"]
    return {k: n - t["uses0"].get(k, 0) for k, n in t["uses"].items() if n > t["uses0"].get(k, 0)}


def shapes(name, count):
    """The statements of one call shape: its commonest use, and every other
    kind of value use made by at least a quarter of the calls whose value
    is used."""
    uses = Counter({k: n for k, n in uses_for(name, count).items() if k != "?"})
    x = call(name, count)
    if not uses:
        return [[x]]
    out = []
    values = sum(n for k, n in uses.items() if k != "stmt")
    for use, n in uses.most_common():
        commonest = not out
        if not commonest and (use.startswith("arg-of:") or use == "stmt" or 4 * n < values):
            continue
        if use.startswith("arg-of:"):
            lines = passed_on(name, x, use[len("arg-of:"):])
        else:
            lines = used(x, use, usage[name]["details"])
        if lines is None:
            continue  # a consumer the table does not show: the next use
        out.append([lines] if isinstance(lines, str) else lines)
    return out or [[x]]


PRELUDE = """string s[255], t[255]
integer i, j
register R
forward datadef D
forward helpdef H
forward keydef K
forward menu M()
cmdmap C
end
proc P()
    R.ax = 0
end
proc IntParameter(integer n)
    i = n
end
proc StrParameter(string text)
    s = text
end
"""
UNDEFINED_FORWARDS = tuple(f"'{n}' declared but not defined" for n in "DHKM")


def compile_errors(path, bodies):
    """The errors of compiling the bodies, each one procedure (an error that
    ends the compilation is the last)."""
    with open(path, "w") as f:
        f.write(PRELUDE)
        for n, body in enumerate(bodies):
            f.write(f"proc Shape{n}()\n" + "".join(f"    {l}\n" for l in body) + "end\n")
    out = subprocess.run([xq32, "-q", path, os.path.join(work, "out.mac")],
                         capture_output=True, text=True).stdout
    # Commands with a note report error 227 on every call and still compile.
    return [l for l in out.splitlines() if l.startswith(("Error", "Fatal"))
            and " 2227 " not in l and not l.endswith(UNDEFINED_FORWARDS)]


failures = []
compiled = 0
os.makedirs(work, exist_ok=True)
for name in sorted(usage):
    if name not in catalogue:
        failures.append(f"{name}: not in the catalogue")
        continue
    ext = ".si" if catalogue[name]["system"] else ".s"
    src = os.path.join(work, name.replace("+", "_") + ext)
    bodies, excluded = [], []
    for count in sorted(usage[name]["counts"]):
        forms = shapes(name, count)
        if (name, count) in EXCLUDED:
            excluded.extend(forms)
        else:
            bodies.extend(forms)
    if bodies and compile_errors(src, bodies):
        for body in bodies:
            errors = compile_errors(src, [body])
            if errors:
                failures.append(f"{name}: {' / '.join(body)}: {errors[0]}")
    compiled += len(bodies)
    for body in excluded:
        if not compile_errors(src, [body]):
            failures.append(f"{name}: excluded but compiles: {' / '.join(body)}")

print(f"{compiled} typed call shapes compiled")
for f in failures:
    print("FAILED " + f)
sys.exit(1 if failures else 0)

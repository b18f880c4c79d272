#!/usr/bin/env python3
"""Compiles a call of every built-in command in every argument count that
real macro sources were seen to use (Inputs/builtin-usage.tsv), with the
kinds of argument seen at each position, and reports each shape that does
not compile.

usage: usage_shapes.py XQ32 USAGE.tsv BUILTINS.md WORKDIR
"""
import os
import re
import subprocess
import sys

xq32, usage_path, docs_path, work = sys.argv[1:5]

# Shapes the documented signatures of these commands do not allow; the
# fixed rows take precedence over the observed calls.
KNOWN_CONFLICTS = {
    ("Ask", 0), ("HookDisplay", 0), ("QuickHelp", 0), ("Warn", 0),
}
# Command maps are not compiled yet, so nothing can name one.
NEEDS_COMMAND_MAP = {"lProcess", "ProcessInWindow"}
# Editor-variable commands take a variable name and a value of its type.
VARIABLE_CALLS = {"Set": "Set(Insert, 1)", "Query": "Query(Insert)", "Toggle": "Toggle(Insert)"}
# Positions where some observed argument kinds cannot fit the fixed row.
KIND_CONFLICTS = {
    ("Ask", 3, "strexpr"), ("QuickHelp", 1, "str"), ("QuickHelp", 1, "str1"),
    ("Intr", 2, "num"), ("Intr", 2, "const"),
    ("AddHistoryStr", 2, "strexpr"), ("DelHistoryStr", 1, "strexpr"),
    ("GetHistoryStr", 1, "strexpr"), ("NumHistoryItems", 1, "strexpr"),
    ("Read", 2, "strexpr"), ("GotoBufferId", 1, "strexpr"),
    # This table counts every '+' as a concatenation; the typed table shows
    # that these arguments are integers (buffer ids, history numbers).
    ("AbandonFile", 1, "strexpr"), ("FindHistoryStr", 2, "strexpr"),
}

# The catalogue as the generated reference lists it.
catalogue = {}
for line in open(docs_path, encoding="utf-8"):
    m = re.match(r"\| `([^`]+)` \| ([^|]*) \| ([^|]*) \| ([^|]*) \|", line)
    if not m:
        continue
    name, result, params, remarks = (g.strip() for g in m.groups())
    kinds = [] if params in ("none", "optional repeat count") else [p.split(" (")[0] for p in params.split(", ")]
    catalogue[name] = {"params": kinds, "system": "system only" in remarks,
                       "variant": "called with arguments it is" in remarks, "result": result}


def parameters(name, count):
    entry = catalogue[name]
    if count > 0 and entry["variant"]:
        plus = catalogue.get(name + "+") or catalogue.get(name + "2")
        if plus:
            return plus["params"]
    return entry["params"]


def name_argument(kind):
    """A declared name whose type fits a parameter kind."""
    return {
        "integer": "i", "integer (settings slot)": "i", "character": "s",
        "string": "s", "string value": "s", "string variable": "s",
        "integer variable": "i", "variable": "i", "procedure": "P",
        "register": "R", "key definition": "K", "command map": "i",
        "menu": "M", "menu or integer variable": "i", "data definition": "D",
        "help definition": "H",
    }.get(kind, "i")


def argument(observed, kind):
    if observed in ("name", "call", "expr", None):
        return name_argument(kind)
    return {"str": "'text'", "str1": "'x'", "num": "1", "const": "_INSERT_",
            "constexpr": "_INSERT_ | 1", "key": "<F1>", "strexpr": "s + 'x'",
            "empty": ""}[observed]


# Definitions are declared forward: only their names are needed here.
def call_statement(name, count, call):
    """A call whose result is used goes into an assignment, as macros use it."""
    entry = catalogue[name]
    if count > 0 and entry["variant"]:
        entry = catalogue.get(name + "+") or catalogue.get(name + "2") or entry
    result = entry["result"]
    if result.startswith("string"):
        return f"    s = {call}"
    if result.startswith(("integer", "boolean", "character")):
        return f"    {'s' if result.startswith('character') else 'i'} = {call}"
    return f"    {call}"


PRELUDE = """string s[80], t[80]
integer i, j
register R
forward datadef D
forward helpdef H
forward keydef K
forward menu M()
proc P()
    R.ax = 0
end
"""
UNDEFINED_FORWARDS = tuple(f"'{n}' declared but not defined" for n in "DHKM")

failures = []
shapes = 0
os.makedirs(work, exist_ok=True)
for line in open(usage_path, encoding="utf-8"):
    if line.startswith("#") or line.startswith("name\t"):
        continue
    cols = line.rstrip("\n").split("\t")
    name, counts, kinds = cols[0], cols[3], cols[5] if len(cols) > 5 else ""
    if name not in catalogue:
        failures.append(f"{name}: not in the catalogue")
        continue
    observed = {}
    for part in filter(None, (p.strip() for p in kinds.split(";"))):
        pos, _, seen = part.partition("=")
        observed[int(pos)] = [k.split(":")[0] for k in seen.split(",")]
    calls = []
    for count in (int(c.split(":")[0]) for c in counts.split()):
        if (name, count) in KNOWN_CONFLICTS:
            continue
        params = parameters(name, count)
        variants = {None}
        for pos in range(1, count + 1):
            variants.update((pos, k) for k in observed.get(pos, []))
        for variant in variants:
            args = []
            skip = False
            for pos in range(1, count + 1):
                kind = params[pos - 1] if pos <= len(params) else "integer"
                seen = variant[1] if variant and variant[0] == pos else None
                if seen and (name, pos, seen) in KIND_CONFLICTS:
                    skip = True
                args.append(argument(seen, kind))
            if not skip:
                calls.append(call_statement(name, count, f"{name}({', '.join(args)})"))
    if name in VARIABLE_CALLS:
        calls = [f"    {VARIABLE_CALLS[name]}"]
    if name in NEEDS_COMMAND_MAP or not calls:
        continue
    shapes += len(calls)
    ext = ".si" if catalogue[name]["system"] else ".s"
    # At most 200 calls a file and 40 a procedure, far from the size limits.
    for part in range(0, len(calls), 200):
        src = os.path.join(work, f"{name.replace('+', '_')}{part}{ext}")
        with open(src, "w") as f:
            f.write(PRELUDE)
            chunk = calls[part:part + 200]
            for n in range(0, len(chunk), 40):
                f.write(f"proc Shapes{n}()\n" + "\n".join(chunk[n:n + 40]) + "\nend\n")
        out = subprocess.run([xq32, "-q", src, os.path.join(work, "out.mac")],
                             capture_output=True, text=True).stdout
        # Commands with a note report error 227 on every call and still compile.
        errors = [l for l in out.splitlines() if l.startswith("Error") and " 2227 " not in l
                  and not l.endswith(UNDEFINED_FORWARDS)]
        if errors:
            failures.append(f"{name}: {errors[0]}")
            break

print(f"{shapes} call shapes compiled")
for f in failures:
    print("FAILED " + f)
sys.exit(1 if failures else 0)

#!/usr/bin/env python3
"""Writes the sources of limits.test into the current directory: sources at
and beyond each limit of the compiler (diagnostic count, string and line
length, nesting depth, code image)."""


def write(name, text):
    with open(name, "w", encoding="ascii") as f:
        f.write(text)


def main_proc(body, declarations="    integer n = 0\n"):
    return "proc Main()\n" + declarations + body + "    Message(n)\nend\n"


# 3000 errors (221) and 3000 warnings (101): the run stops after the 257th.
write("errors.s", main_proc("".join(f"    n = sizeof(q{i})\n" for i in range(3000))))
write("warnings.s", main_proc("    n = m\n" * 3000, "    integer n, m\n"))
# The longest string constant, and one character more.
write("string-1023.s", main_proc(f"    Message('{'a' * 1023}')\n"))
write("string-1024.s", main_proc(f"    Message('{'a' * 1024}')\n"))
# A 100000-character line: a 1000-character name (64 characters count), a
# 40-digit number and a long run of blanks.
write("long-line.s", main_proc(f"    {'v' * 1000} = {'1' * 40}" + " " * 100000 + "\n",
                               f"    integer n = 0, {'v' * 64}\n").replace(
                                   "Message(n)", f"Message(n, {'v' * 64}extra)"))
# Nesting just inside the limit, and far beyond it.
write("parens-480.s", main_proc("    n = " + "(" * 480 + "1" + ")" * 480 + "\n"))
write("parens-100000.s", main_proc("    n = " + "(" * 100000 + "1" + ")" * 100000 + "\n"))
write("minus-100000.s", main_proc("    n = " + "-" * 100000 + "1\n"))
write("calls-100000.s", main_proc("    n = " + "Abs(" * 100000 + "1" + ")" * 100000 + "\n"))
write("ifs-480.s", main_proc("    if n == 0\n" * 480 + "    n = 2\n" + "    endif\n" * 480))
write("ifs-100000.s", main_proc("    if n == 0\n" * 100000 + "    n = 2\n" + "    endif\n" * 100000))
write("loops-100000.s", main_proc("    loop\n" * 100000 + "    break\n" + "    endloop\n" * 100000))
# One procedure whose code does not fit the 65504-byte image.
write("overflow.s", main_proc("    AddLine('x')\n" * 20000))

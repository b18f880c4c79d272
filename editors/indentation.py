"""Indentation and on-enter rules of the language for the VS Code language
configuration (JavaScript regular expressions, matched without regard to
case). The Neovim indent script reads the same word lists (language.py,
through words.lua) and applies them in Lua.

A line opens a block when it begins with a word of language.BLOCK_OPENERS
(or continues one with a word of BLOCK_MIDDLES) and does not close the
block again on the same line; it closes a block when it begins with a word
of BLOCK_CLOSERS or BLOCK_MIDDLES. Lines that declare without a body
(`forward proc`, `keydef = Name` in a menu) open nothing."""

import json

import language as lang

# The closer that ends each opener on the same line, for one-line blocks.
SAME_LINE_CLOSER = {
    "if": "endif", "elseif": "endif", "else": "endif", "while": "endwhile",
    "for": "endfor", "do": "enddo", "loop": "endloop", "repeat": "until",
    "case": "endcase", "when": "endcase", "otherwise": "endcase",
}


def _opener_alternatives():
    alternatives = []
    # Procedures: not when declared forward, nor when the line ends the body,
    # nor the headers of dll and binary blocks that name their routine after
    # a colon (a header there without one cannot be told from a procedure).
    alternatives.append(r"((public|protected)\s+)*((integer|string)\s+)?proc\s+\w+"
                        r"(?!.*\bend\b)(?!.*\)\s*:)")
    for word in ["menu", "menubar", "helpdef", "datadef", "cmdmap", "keydef"]:
        alternatives.append(word + r"\s+\w+(?!.*\bend\b)")
    alternatives.append(r"config\b(?!.*\bendconfig\b)")
    alternatives.append(r"(binary|dll)\b(?!.*\bend\b)")
    for word in lang.BLOCK_OPENERS + lang.BLOCK_MIDDLES:
        if word in SAME_LINE_CLOSER:
            alternatives.append(word + r"\b(?!.*\b" + SAME_LINE_CLOSER[word] + r"\b)")
    covered = {"proc", "menu", "menubar", "helpdef", "datadef", "cmdmap", "keydef", "config",
               "binary", "dll"} | set(SAME_LINE_CLOSER)
    missing = set(lang.BLOCK_OPENERS + lang.BLOCK_MIDDLES) - covered
    if missing:
        raise ValueError(f"block words without an indentation rule: {sorted(missing)}")
    return alternatives


# A line that opens a block (the next line is indented one level more).
INCREASE = r"^\s*(" + "|".join(_opener_alternatives()) + r")"
# A line that closes a block, or begins its next part (it is outdented).
DECREASE = r"^\s*(" + "|".join(lang.BLOCK_CLOSERS + lang.BLOCK_MIDDLES) + r")\b"


def vscode_configuration():
    config = {
        "comments": {"lineComment": "//", "blockComment": ["/*", "*/"]},
        "brackets": [["(", ")"], ["[", "]"]],
        "autoClosingPairs": [
            {"open": "(", "close": ")"},
            {"open": "[", "close": "]"},
            {"open": "\"", "close": "\"", "notIn": ["string", "comment"]},
            {"open": "'", "close": "'", "notIn": ["string", "comment"]},
            {"open": "/*", "close": " */", "notIn": ["string"]},
        ],
        "autoCloseBefore": ";:.,=)] \t\n",
        "surroundingPairs": [["(", ")"], ["[", "]"], ["\"", "\""], ["'", "'"], ["<", ">"]],
        "wordPattern": r"(\d[0-9A-Za-z_]*)|([A-Za-z_][A-Za-z0-9_]*)",
        "indentationRules": {
            "increaseIndentPattern": {"pattern": INCREASE, "flags": "i"},
            "decreaseIndentPattern": {"pattern": DECREASE, "flags": "i"},
        },
        "onEnterRules": [
            # Enter after a line that opens a block indents the next line.
            {"beforeText": {"pattern": INCREASE, "flags": "i"},
             "action": {"indent": "indent"}},
            # Enter inside a line comment goes on with the comment.
            {"beforeText": r"^\s*//.*\S", "afterText": r"^\s*\S",
             "action": {"indent": "none", "appendText": "// "}},
        ],
        "folding": {
            "markers": {"start": r"^\s*#if(n?def|n?exist)?\b", "end": r"^\s*#endif\b"},
        },
    }
    return json.dumps(config, indent=2) + "\n"

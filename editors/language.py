"""The shape of the language that the editor files share: how the keywords
of the catalogue are grouped for highlighting, and the words that only mean
something in one place (directives, the options of menus, help definitions
and command maps, menu item flags, colour words). The keywords themselves,
the built-in commands, the editor variables, the constants and the key
names come from the catalogue; every keyword must belong to exactly one
group here, so a keyword added to the compiler cannot go unhighlighted."""

import re

# Keyword groups: the name of the group is the TextMate scope's stem and
# the Neovim highlight group's suffix.
KEYWORD_GROUPS = {
    "conditional": ["if", "elseif", "else", "endif", "case", "when", "otherwise", "endcase"],
    "repeat": ["while", "endwhile", "repeat", "until", "loop", "endloop", "for", "endfor",
               "do", "enddo", "by"],
    "flow": ["break", "continue", "goto", "return", "halt"],
    "operator": ["and", "or", "not", "mod", "shl", "shr", "in"],
    "type": ["integer", "string", "register", "constant"],
    "modifier": ["public", "protected", "forward", "var"],
    "declaration": ["proc", "menu", "menubar", "keydef", "cmdmap", "helpdef", "datadef",
                    "config", "binary", "dll"],
    "end": ["end", "endconfig"],
    "intrinsic": ["abs", "asc", "chr", "iif", "max", "min", "str", "length", "sizeof",
                  "keyname", "color", "chrset", "tabset", "cfgint", "cfgstr"],
}

# Words that are no keywords but have a meaning after one: "for v = a to b",
# "do n times".
FOR_WORDS = ["to", "downto"]
DO_WORDS = ["times"]

DIRECTIVES = ["include", "define", "ifdef", "ifndef", "ifexist", "ifnexist", "if", "else",
              "endif", "error", "warning", "warn", "message"]

MENU_OPTIONS = ["command", "title", "noescape", "nokeys", "width", "x", "y", "history",
                "keydef", "checkboxes"]
HELP_OPTIONS = ["title", "width", "height", "x", "y"]
MENU_FLAGS = ["closebefore", "closeallbefore", "closeafter", "closeallafter", "dontclose",
              "skip", "divide"]
CMDMAP_OPTIONS = ["default", "prologue", "epilogue", "startup", "cleanup", "flags", "keydef"]
COLOUR_WORDS = ["blink", "intense", "bright", "black", "blue", "green", "cyan", "red",
                "magenta", "yellow", "white", "on"]
REGISTER_MEMBERS = ["flags", "ax", "bx", "cx", "dx", "si", "di", "bp", "es", "ds"]

# Blocks, for indentation and folding: the words that open a block at the
# start of a line, the words that continue it (an outdented line that opens
# the next part), and the words that close it.
BLOCK_OPENERS = ["proc", "menu", "menubar", "keydef", "cmdmap", "helpdef", "datadef",
                 "config", "binary", "dll", "if", "while", "repeat", "loop", "for", "do",
                 "case"]
BLOCK_MIDDLES = ["elseif", "else", "when", "otherwise"]
BLOCK_CLOSERS = ["end", "endconfig", "endif", "endwhile", "until", "endloop", "endfor",
                 "enddo", "endcase"]


def keyword_group(catalogue):
    """Maps every keyword of the catalogue to its group; raises when a
    keyword has no group or a group names a word that is no keyword."""
    keywords = set(catalogue["keywords"])
    group_of = {}
    for group, members in KEYWORD_GROUPS.items():
        for word in members:
            if word in group_of:
                raise ValueError(f"keyword '{word}' in two groups")
            group_of[word] = group
    missing = sorted(keywords - set(group_of))
    extra = sorted(set(group_of) - keywords)
    if missing or extra:
        raise ValueError(f"keyword groups out of date: missing {missing}, not keywords {extra}")
    return group_of


def builtin_names(catalogue):
    """The names of the built-in commands, each once, in catalogue order."""
    seen, names = set(), []
    for b in catalogue["builtins"]:
        if b["name"].lower() not in seen:
            seen.add(b["name"].lower())
            names.append(b["name"])
    return names


def longest_first(words):
    """Alternatives for a regular expression: longest first, so that no
    word is cut short by a shorter one that begins it."""
    return sorted(set(words), key=lambda w: (-len(w), w.lower()))


def alternation(words):
    return "|".join(re.escape(w) for w in longest_first(words))

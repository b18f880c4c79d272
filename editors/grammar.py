"""The TextMate grammar of the language (scope source.pmx), built from the
catalogue. Regular expressions are Oniguruma's, as the editor uses them.

What the lexer does, and the grammar with it:
- names, keywords, built-ins, settings, constants and key names are
  matched without regard to case;
- "//" runs to the end of the line; "/* */" may span lines and does not
  nest; strings take single or double quotes, end on the same line and
  have no escapes (except inside chrset);
- a word that begins and ends with "_" is a named constant;
- numbers: decimal, 0x.. or ..h hexadecimal, ..b binary; a number with
  characters left over is an invalid number;
- a key name in angle brackets is a key when it is the first thing on a
  line (the second key of a sequence follows on the same line); elsewhere
  "<" is a comparison unless a key name stands in operand position;
- a line whose first token is "$" is copied verbatim into the macro;
- "#name" is a directive.
Every character outside comments, strings and blanks gets a scope of its
own, down to the punctuation, so a tool can tell code that the grammar
does not know (invalid.illegal.*).
"""

import json
import re

import language as lang

IDENT = r"[A-Za-z_][A-Za-z0-9_]*"


def words_regex(words):
    return r"(?i)\b(?:" + lang.alternation(words) + r")\b"


def interleaved(name):
    """A named constant as the lexer finds it: the stored letters with any
    number of underscores between them."""
    return "_*".join(re.escape(ch) for ch in name)


def key_text_regex(catalogue):
    """The text of a key name that the compiler knows: an optional modifier
    word, then a named key (Grey and KeyPad forms included), a single
    character, or a numeric key code."""
    named = [k["name"] for k in catalogue["namedKeys"] if len(k["name"]) > 1]
    grey = [k["name"] for k in catalogue["namedKeys"] if k["grey"]]
    keypad = [k["name"] for k in catalogue["namedKeys"] if k["keyPad"]]
    modifiers = lang.alternation(catalogue["keyModifiers"])
    key = (r"(?:Grey(?:" + lang.alternation(grey) + r")|KeyPad(?:" + lang.alternation(keypad)
           + r")|(?:" + lang.alternation(named) + r")(?![A-Za-z0-9]))")
    return modifiers, key


def key_inside_patterns(modifiers, key):
    """Scopes inside the angle brackets of a key at the start of a line: a
    modifier word that another word follows, then the key; a single word
    that is no key may name a constant; any other word is wrong."""
    first = r"(?<=<|<\s|<\s\s)"
    last = r"(?<=\s|<)"
    return [
        {"match": r"(?i)" + first + r"(?:" + modifiers + r")(?=\s+\S)",
         "name": "storage.modifier.key.pmx"},
        {"match": r"(?i)" + last + key + r"(?=\s*$)", "name": "constant.language.key.pmx"},
        {"match": last + r"\d[0-9A-Za-z_]+(?=\s*$)", "name": "constant.numeric.key-code.pmx"},
        {"match": last + r"\S(?=\s*$)", "name": "constant.character.key.pmx"},
        {"match": first + IDENT + r"(?=\s*$)", "name": "variable.other.constant.key.pmx"},
        {"match": r"\S+", "name": "invalid.illegal.key.pmx"},
    ]


def render(catalogue):
    group_of = lang.keyword_group(catalogue)
    keywords = catalogue["keywords"]
    by_group = {}
    for word in keywords:
        by_group.setdefault(group_of[word], []).append(word)

    builtins = lang.builtin_names(catalogue)
    settings = [v["name"] for v in catalogue["editorVariables"]]
    config_settings = [v["name"] for v in catalogue["editorVariables"] if v["config"]]
    predefined = [p["name"] for p in catalogue["predefinedConstants"]]
    named = [n["name"] for n in catalogue["namedConstants"]]
    warnings = [w["name"] for w in catalogue["warnings"]]
    modifiers, key = key_text_regex(catalogue)
    not_keyword = r"(?!(?i:" + lang.alternation(keywords) + r")\b)"

    named_known = "|".join(interleaved(n) for n in lang.longest_first(named))
    key_inside = {"patterns": key_inside_patterns(modifiers, key)}
    line_key = r"(<)(>|[^>\n]*)(>)"

    repository = {}

    repository["comments"] = {"patterns": [
        {"name": "comment.line.double-slash.pmx", "match": r"(//).*$",
         "captures": {"1": {"name": "punctuation.definition.comment.pmx"}}},
        {"name": "comment.block.pmx", "begin": r"/\*", "end": r"\*/",
         "beginCaptures": {"0": {"name": "punctuation.definition.comment.begin.pmx"}},
         "endCaptures": {"0": {"name": "punctuation.definition.comment.end.pmx"}}},
    ]}

    repository["dollar-line"] = {
        "name": "meta.dollar-line.pmx",
        "match": r"^\s*(\$)(.*)$",
        "captures": {"1": {"name": "keyword.other.dollar.pmx"},
                     "2": {"name": "string.unquoted.dollar-line.pmx"}},
    }

    directive_words = lang.alternation(lang.DIRECTIVES)
    repository["directives"] = {"patterns": [
        {"name": "meta.preprocessor.conditional.pmx",
         "begin": r"(?i)(#)(if)\b",
         "beginCaptures": {"1": {"name": "punctuation.definition.directive.pmx"},
                           "2": {"name": "keyword.control.directive.if.pmx"}},
         "end": r"(?=$|//|/\*)",
         "patterns": [
             {"match": r"(?i)\bdefined\b", "name": "keyword.other.defined.pmx"},
             # An unknown named constant is 0 here, without a message.
             {"match": r"(?i)\b_+(?:" + named_known + r")_+\b",
              "name": "constant.language.named.pmx"},
             {"match": r"\b_[A-Za-z0-9_]*_\b", "name": "constant.other.named.pmx"},
             {"include": "#expression"},
         ]},
        {"name": "meta.preprocessor.pmx",
         "match": r"(?i)(#)(define)\s+(" + IDENT + ")",
         "captures": {"1": {"name": "punctuation.definition.directive.pmx"},
                      "2": {"name": "keyword.control.directive.define.pmx"},
                      "3": {"name": "entity.name.constant.pmx"}}},
        {"name": "meta.preprocessor.pmx",
         "match": r"(?i)(#)(ifn?def)\s+(" + IDENT + ")",
         "captures": {"1": {"name": "punctuation.definition.directive.pmx"},
                      "2": {"name": "keyword.control.directive.conditional.pmx"},
                      "3": {"name": "variable.other.constant.pmx"}}},
        {"name": "meta.preprocessor.pmx",
         "match": r"(?i)(#)(warning)\s+(?:(" + lang.alternation(warnings) + r")\b)?",
         "captures": {"1": {"name": "punctuation.definition.directive.pmx"},
                      "2": {"name": "keyword.control.directive.warning.pmx"},
                      "3": {"name": "support.constant.warning.pmx"}}},
        {"name": "meta.preprocessor.pmx",
         "match": r"(?i)(#)(include)\b",
         "captures": {"1": {"name": "punctuation.definition.directive.pmx"},
                      "2": {"name": "keyword.control.directive.include.pmx"}}},
        {"name": "meta.preprocessor.pmx",
         "match": r"(?i)(#)(" + directive_words + r")\b",
         "captures": {"1": {"name": "punctuation.definition.directive.pmx"},
                      "2": {"name": "keyword.control.directive.pmx"}}},
        {"match": r"#", "name": "punctuation.definition.directive.pmx"},
    ]}

    repository["key-assignment"] = {"patterns": [
        # One or two keys at the start of a line.
        {"name": "meta.key-assignment.pmx",
         "match": r"^\s*" + line_key + r"(?:\s*" + line_key + ")?",
         "captures": {
             "1": {"name": "constant.other.key.pmx punctuation.definition.key.begin.pmx"},
             "2": {"name": "constant.other.key.pmx", **key_inside},
             "3": {"name": "constant.other.key.pmx punctuation.definition.key.end.pmx"},
             "4": {"name": "constant.other.key.pmx punctuation.definition.key.begin.pmx"},
             "5": {"name": "constant.other.key.pmx", **key_inside},
             "6": {"name": "constant.other.key.pmx punctuation.definition.key.end.pmx"},
         }},
        # A "<" that begins a line always begins a key name: without ">"
        # the key is not closed.
        {"match": r"^\s*<[^>]*$", "name": "invalid.illegal.key-not-closed.pmx"},
    ]}

    # A key name in an expression: "<" in operand position (not right after
    # a name, a number or a closing bracket) followed by a known key.
    repository["key-name"] = {
        "match": (r"(?i)(?<![A-Za-z0-9_)\]])(<)(?:(>)|\s*(?:(" + modifiers + r")\s+)?("
                  + key + r"|\d[0-9A-Za-z_]+|[^\s>])\s*)(>)"),
        "captures": {
            "1": {"name": "constant.other.key.pmx punctuation.definition.key.begin.pmx"},
            "2": {"name": "constant.other.key.pmx constant.character.key.pmx"},
            "3": {"name": "constant.other.key.pmx storage.modifier.key.pmx"},
            "4": {"name": "constant.other.key.pmx", "patterns": [
                {"match": r"(?<![^\s<])\d[0-9A-Za-z_]+", "name": "constant.numeric.key-code.pmx"},
                {"match": r"(?<![^\s<])\S(?=\s*$)", "name": "constant.character.key.pmx"},
                {"match": r"\S+", "name": "constant.language.key.pmx"},
            ]},
            "5": {"name": "constant.other.key.pmx punctuation.definition.key.end.pmx"},
        },
    }

    repository["strings"] = {"patterns": [
        {"name": "string.quoted.single.pmx", "match": r"(')([^'\n]*)(')",
         "captures": {"1": {"name": "punctuation.definition.string.begin.pmx"},
                      "3": {"name": "punctuation.definition.string.end.pmx"}}},
        {"name": "string.quoted.double.pmx", "match": r'(")([^"\n]*)(")',
         "captures": {"1": {"name": "punctuation.definition.string.begin.pmx"},
                      "3": {"name": "punctuation.definition.string.end.pmx"}}},
        {"name": "invalid.illegal.unterminated-string.pmx", "match": r"""(['"]).*$"""},
    ]}

    # Strings inside chrset(...) know their escapes.
    escape = {"name": "constant.character.escape.pmx",
              "match": r"\\(?:[dD][0-9]{3}|[xX][0-9A-Fa-f]{2}|[oO][0-7]{3}|.)"}
    repository["chrset"] = {
        "begin": r"(?i)\b(chrset)\s*(\()",
        "beginCaptures": {"1": {"name": "support.function.intrinsic.pmx"},
                          "2": {"name": "punctuation.section.parens.begin.pmx"}},
        "end": r"\)",
        "endCaptures": {"0": {"name": "punctuation.section.parens.end.pmx"}},
        "patterns": [
            {"name": "string.quoted.single.pmx", "begin": "'", "end": "'|$",
             "beginCaptures": {"0": {"name": "punctuation.definition.string.begin.pmx"}},
             "endCaptures": {"0": {"name": "punctuation.definition.string.end.pmx"}},
             "patterns": [escape]},
            {"name": "string.quoted.double.pmx", "begin": '"', "end": '"|$',
             "beginCaptures": {"0": {"name": "punctuation.definition.string.begin.pmx"}},
             "endCaptures": {"0": {"name": "punctuation.definition.string.end.pmx"}},
             "patterns": [escape]},
            {"include": "#expression"},
        ],
    }

    repository["color"] = {
        "begin": r"(?i)\b(color)\s*(\()",
        "beginCaptures": {"1": {"name": "support.function.intrinsic.pmx"},
                          "2": {"name": "punctuation.section.parens.begin.pmx"}},
        "end": r"\)",
        "endCaptures": {"0": {"name": "punctuation.section.parens.end.pmx"}},
        "patterns": [
            {"match": words_regex(lang.COLOUR_WORDS), "name": "support.constant.color.pmx"},
            {"include": "#expression"},
        ],
    }

    repository["numbers"] = {"patterns": [
        {"match": r"\b0[xX][0-9A-Fa-f]*\b", "name": "constant.numeric.hex.pmx"},
        {"match": r"\b[0-9][0-9A-Fa-f]*[hH]\b", "name": "constant.numeric.hex.pmx"},
        {"match": r"\b[01]+[bB]\b", "name": "constant.numeric.binary.pmx"},
        {"match": r"\b[0-9]+\b", "name": "constant.numeric.decimal.pmx"},
        {"match": r"\b[0-9][0-9A-Za-z_]*\b", "name": "invalid.illegal.number.pmx"},
    ]}

    predefined_underscored = [p for p in predefined if p.startswith("_") and p.endswith("_")]
    predefined_plain = [p for p in predefined if p not in predefined_underscored]
    repository["constants"] = {"patterns": [
        {"match": words_regex(predefined_underscored), "name": "constant.language.pmx"},
        {"match": r"(?i)\b_+(?:" + named_known + r")_+\b",
         "name": "constant.language.named.pmx"},
        # Any other word that begins and ends with "_" is taken for a named
        # constant by the compiler, which does not know it.
        {"match": r"\b_[A-Za-z0-9_]*_\b|\b_\b", "name": "invalid.illegal.unknown-constant.pmx"},
        {"match": words_regex(predefined_plain), "name": "constant.language.pmx"},
    ]}

    repository["declarations"] = {"patterns": [
        {"match": r"(?i)\b(?:(integer|string)\s+)?(proc)\s+(" + IDENT + ")",
         "captures": {"1": {"name": "storage.type.pmx"},
                      "2": {"name": "storage.type.proc.pmx"},
                      "3": {"name": "entity.name.function.pmx"}}},
        {"match": r"(?i)\b(keydef)\s+(?!=)" + not_keyword + "(" + IDENT + ")",
         "captures": {"1": {"name": "storage.type.keydef.pmx"},
                      "2": {"name": "entity.name.type.pmx"}}},
        {"match": r"(?i)\b(end)\b(?:[ \t]+" + not_keyword + "(" + IDENT + "))?",
         "captures": {"1": {"name": "keyword.other.end.pmx"},
                      "2": {"name": "entity.name.function.end.pmx"}}},
        {"match": r"(?i)\b(goto)\s+" + not_keyword + "(" + IDENT + ")",
         "captures": {"1": {"name": "keyword.control.flow.pmx"},
                      "2": {"name": "entity.name.label.pmx"}}},
        {"match": r"(?i)^\s*" + not_keyword + "(" + IDENT + r")\s*(:)(?![=:])",
         "captures": {"1": {"name": "entity.name.label.pmx"},
                      "2": {"name": "punctuation.separator.label.pmx"}}},
    ]}

    block_end = {
        "end": r"(?i)\b(end)\b(?:[ \t]+" + not_keyword + "(" + IDENT + "))?",
        "endCaptures": {"1": {"name": "keyword.other.end.pmx"},
                        "2": {"name": "entity.name.function.end.pmx"}},
    }
    def menu_string(quote, kind):
        inner = r"[^" + quote + r"\n]"
        return {"name": f"string.quoted.{kind}.pmx",
                "match": "(" + quote + ")(" + inner + "*)(" + quote + ")",
                "captures": {
                    "1": {"name": "punctuation.definition.string.begin.pmx"},
                    "2": {"patterns": [
                        {"match": "&&", "name": "constant.character.escape.pmx"},
                        {"match": r"&[^&]", "name": "constant.character.hot-letter.pmx"},
                    ]},
                    "3": {"name": "punctuation.definition.string.end.pmx"}}}
    def option_line(options, scope):
        return {"match": r"(?i)^\s*(" + lang.alternation(options) + r")\b(?!\s*\()",
                "captures": {"1": {"name": scope}}}

    repository["menu-block"] = {
        "name": "meta.menu.pmx",
        "begin": r"(?i)^\s*(menu|menubar)\s+(" + IDENT + ")",
        "beginCaptures": {"1": {"name": "storage.type.menu.pmx"},
                          "2": {"name": "entity.name.function.menu.pmx"}},
        **block_end,
        "patterns": [
            {"include": "#comments"},
            {"include": "#directives"},
            option_line(lang.MENU_OPTIONS, "keyword.other.option.pmx"),
            {"match": words_regex(lang.MENU_FLAGS), "name": "support.constant.menu-flag.pmx"},
            menu_string("'", "single"),
            menu_string('"', "double"),
            {"include": "#expression"},
        ],
    }
    repository["help-block"] = {
        "name": "meta.helpdef.pmx",
        "begin": r"(?i)^\s*(helpdef|datadef)\s+(" + IDENT + ")",
        "beginCaptures": {"1": {"name": "storage.type.helpdef.pmx"},
                          "2": {"name": "entity.name.type.pmx"}},
        **block_end,
        "patterns": [
            {"include": "#comments"},
            {"include": "#directives"},
            option_line(lang.HELP_OPTIONS, "keyword.other.option.pmx"),
            {"include": "#expression"},
        ],
    }
    repository["cmdmap-block"] = {
        "name": "meta.cmdmap.pmx",
        "begin": r"(?i)^\s*(cmdmap)\s+(" + IDENT + ")",
        "beginCaptures": {"1": {"name": "storage.type.cmdmap.pmx"},
                          "2": {"name": "entity.name.type.pmx"}},
        **block_end,
        "patterns": [
            {"include": "#comments"},
            {"include": "#directives"},
            option_line(lang.CMDMAP_OPTIONS, "keyword.other.option.pmx"),
            {"include": "#statement"},
        ],
    }
    repository["config-block"] = {
        "name": "meta.config.pmx",
        "begin": r"(?i)^\s*(config)\b",
        "beginCaptures": {"1": {"name": "storage.type.config.pmx"}},
        "end": r"(?i)\b(endconfig)\b",
        "endCaptures": {"1": {"name": "keyword.other.end.pmx"}},
        "patterns": [
            {"include": "#comments"},
            {"include": "#directives"},
            {"match": r"(?i)^\s*(" + lang.alternation(config_settings) + r")\b(?=\s*=)",
             "captures": {"1": {"name": "support.variable.setting.pmx"}}},
            {"include": "#statement"},
        ],
    }

    repository["for-header"] = {
        "begin": r"(?i)\b(for)\b",
        "beginCaptures": {"1": {"name": "keyword.control.repeat.pmx"}},
        "end": r"(?i)\b(" + lang.alternation(lang.FOR_WORDS) + r")\b|(?=$|//|/\*)",
        "endCaptures": {"1": {"name": "keyword.control.repeat.pmx"}},
        "patterns": [{"include": "#expression"}],
    }
    repository["do-header"] = {
        "begin": r"(?i)\b(do)\b",
        "beginCaptures": {"1": {"name": "keyword.control.repeat.pmx"}},
        "end": r"(?i)\b(" + lang.alternation(lang.DO_WORDS) + r")\b|(?=$|//|/\*)",
        "endCaptures": {"1": {"name": "keyword.control.repeat.pmx"}},
        "patterns": [{"include": "#expression"}],
    }

    setting_alternation = lang.alternation(settings)
    keyword_scopes = {
        "conditional": "keyword.control.conditional.pmx",
        "repeat": "keyword.control.repeat.pmx",
        "flow": "keyword.control.flow.pmx",
        "operator": "keyword.operator.word.pmx",
        "type": "storage.type.pmx",
        "modifier": "storage.modifier.pmx",
        "declaration": "storage.type.declaration.pmx",
        "end": "keyword.other.end.pmx",
        "intrinsic": "support.function.intrinsic.pmx",
    }
    repository["keywords"] = {"patterns": [
        {"match": words_regex(by_group[group]), "name": scope}
        for group, scope in keyword_scopes.items()
    ]}

    repository["setting-calls"] = {"patterns": [
        # The editor variable named by Set, Query and Toggle, and the slot
        # functions of system mode.
        {"match": (r"(?i)\b(Set|Query|Toggle)\s*(\()\s*(?:(" + setting_alternation
                   + r")\b)?"),
         "captures": {"1": {"name": "support.function.builtin.pmx"},
                      "2": {"name": "punctuation.section.parens.begin.pmx"},
                      "3": {"name": "support.variable.setting.pmx"}}},
        {"match": (r"(?i)\b(cfgint|cfgstr)\s*(\()\s*(?:(" + setting_alternation + r")\b)?"),
         "captures": {"1": {"name": "support.function.intrinsic.pmx"},
                      "2": {"name": "punctuation.section.parens.begin.pmx"},
                      "3": {"name": "support.variable.setting.pmx"}}},
    ]}
    repository["calls"] = {"patterns": [
        {"match": words_regex(builtins), "name": "support.function.builtin.pmx"},
        {"match": r"\b(" + IDENT + r")(?=\s*\()",
         "captures": {"1": {"name": "entity.name.function.call.pmx"}}},
    ]}

    repository["operators"] = {"patterns": [
        {"match": r"==|<>|<=|>=|<|>", "name": "keyword.operator.comparison.pmx"},
        {"match": r"\.\.", "name": "keyword.operator.range.pmx"},
        {"match": r"=", "name": "keyword.operator.assignment.pmx"},
        {"match": r"[-+*/]", "name": "keyword.operator.arithmetic.pmx"},
        {"match": r"[&^|~]", "name": "keyword.operator.bitwise.pmx"},
    ]}

    repository["punctuation"] = {"patterns": [
        {"match": r"\(", "name": "punctuation.section.parens.begin.pmx"},
        {"match": r"\)", "name": "punctuation.section.parens.end.pmx"},
        {"match": r"\[", "name": "punctuation.section.brackets.begin.pmx"},
        {"match": r"\]", "name": "punctuation.section.brackets.end.pmx"},
        {"match": r",", "name": "punctuation.separator.comma.pmx"},
        {"match": r":", "name": "punctuation.separator.colon.pmx"},
        {"match": r";", "name": "punctuation.separator.semicolon.pmx"},
        {"match": r"(\.)(?i:(" + lang.alternation(lang.REGISTER_MEMBERS) + r")\b)?",
         "captures": {"1": {"name": "punctuation.accessor.pmx"},
                      "2": {"name": "variable.other.member.pmx"}}},
        {"match": r"\$", "name": "keyword.other.dollar.pmx"},
    ]}

    repository["identifiers"] = {"match": r"\b" + IDENT + r"\b", "name": "variable.other.pmx"}
    repository["invalid"] = {"match": r"[^\s]", "name": "invalid.illegal.character.pmx"}

    # An expression: what may stand inside brackets and after "=".
    repository["expression"] = {"patterns": [
        {"include": "#comments"},
        {"include": "#strings"},
        {"include": "#numbers"},
        {"include": "#constants"},
        {"include": "#chrset"},
        {"include": "#color"},
        {"include": "#key-name"},
        {"include": "#calls-and-words"},
        {"include": "#operators"},
        {"include": "#punctuation"},
        {"include": "#identifiers"},
        {"include": "#invalid"},
    ]}
    repository["calls-and-words"] = {"patterns": [
        {"include": "#for-header"},
        {"include": "#do-header"},
        {"include": "#setting-calls"},
        {"include": "#keywords"},
        {"include": "#calls"},
    ]}
    # A statement or declaration anywhere in the file.
    repository["statement"] = {"patterns": [
        {"include": "#comments"},
        {"include": "#dollar-line"},
        {"include": "#directives"},
        {"include": "#key-assignment"},
        {"include": "#declarations"},
        {"include": "#expression"},
    ]}

    grammar = {
        "name": "PMX",
        "scopeName": "source.pmx",
        "comment": "Generated by editors/generate.py from the compiler's catalogue; do not edit.",
        "fileTypes": ["s", "si", "ui"],
        "patterns": [
            {"include": "#comments"},
            {"include": "#dollar-line"},
            {"include": "#config-block"},
            {"include": "#menu-block"},
            {"include": "#help-block"},
            {"include": "#cmdmap-block"},
            {"include": "#statement"},
        ],
        "repository": dict(sorted(repository.items())),
    }
    return json.dumps(grammar, indent=2) + "\n"

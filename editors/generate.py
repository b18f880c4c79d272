#!/usr/bin/env python3
"""Writes the generated files of the editor packages from the compiler's
catalogue of words (editors/catalogue.json, written by the build's
gen_editor_catalogue):

  editors/vscode/syntaxes/pmx.tmLanguage.json   the TextMate grammar
  editors/vscode/data/words.json                completion lists
  editors/vscode/language-configuration.json    comments, brackets, indentation
  editors/nvim/syntax/pmx.vim                   the Neovim syntax file
  editors/nvim/lua/pmx/words.lua                completion lists, block words

Usage:
  generate.py [--catalogue FILE]           write the files (and copy FILE
                                           to editors/catalogue.json)
  generate.py [--catalogue FILE] --check   only compare: exit status 1 and
                                           a diff when a file is not current

After a change of the compiler's catalogues:
  cmake --build build && python3 editors/generate.py --catalogue build/editors/catalogue.json
"""

import argparse
import difflib
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import grammar  # noqa: E402
import indentation  # noqa: E402
import nvim_syntax  # noqa: E402
import words  # noqa: E402


def outputs(catalogue_text):
    catalogue = json.loads(catalogue_text)
    files = {
        "catalogue.json": catalogue_text,
        "vscode/syntaxes/pmx.tmLanguage.json": grammar.render(catalogue),
        "vscode/data/words.json": words.render_json(catalogue),
        "vscode/language-configuration.json": indentation.vscode_configuration(),
        "nvim/syntax/pmx.vim": nvim_syntax.render(catalogue),
        "nvim/lua/pmx/words.lua": words.render_lua(catalogue),
    }
    return files


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--catalogue", default=os.path.join(HERE, "catalogue.json"))
    parser.add_argument("--check", action="store_true")
    args = parser.parse_args()
    with open(args.catalogue, encoding="utf-8") as f:
        catalogue_text = f.read()
    stale = []
    for name, text in outputs(catalogue_text).items():
        path = os.path.join(HERE, name)
        try:
            with open(path, encoding="utf-8") as f:
                current = f.read()
        except FileNotFoundError:
            current = None
        if current == text:
            continue
        if args.check:
            stale.append(name)
            old = (current or "").splitlines(keepends=True)
            diff = difflib.unified_diff(old, text.splitlines(keepends=True),
                                        "editors/" + name, "generated", n=1)
            sys.stdout.writelines(list(diff)[:60])
        else:
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w", encoding="utf-8", newline="\n") as f:
                f.write(text)
            print("wrote editors/" + name)
    if stale:
        print("\nnot current: " + ", ".join("editors/" + n for n in stale))
        print("regenerate with: python3 editors/generate.py --catalogue BUILD/editors/catalogue.json")
        return 1
    if args.check:
        print("editor files current")
    return 0


if __name__ == "__main__":
    sys.exit(main())

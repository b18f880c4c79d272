// Completion from the word lists of the compiler's catalogue, offered while
// the language server is not running: keywords, built-in commands with
// their parameters, editor variables, constants, key names and directives.
'use strict';

const fs = require('fs');
const path = require('path');

const WORDS = path.join(__dirname, '..', 'data', 'words.json');

function load() {
    return JSON.parse(fs.readFileSync(WORDS, 'utf8'));
}

// What the completion item of a word says, given the editor's item kinds.
function item(word, kinds) {
    const kind = {
        keyword: kinds.Keyword,
        directive: kinds.Keyword,
        builtin: kinds.Function,
        setting: kinds.Property,
        constant: kinds.Constant,
        key: kinds.Value,
    }[word.kind] ?? kinds.Text;
    return {
        label: word.label,
        kind,
        detail: word.detail,
        documentation: word.documentation || undefined,
        filterText: word.label,
        insertText: word.label,
    };
}

// The words to offer where the word being typed follows `before`, the
// character in front of it: key names after "<", directives after "#",
// everything else elsewhere. Key names and directives include that
// character, so the completion replaces it too.
function select(words, before) {
    if (before === '<') return words.filter((w) => w.kind === 'key');
    if (before === '#') return words.filter((w) => w.kind === 'directive');
    return words.filter((w) => w.kind !== 'key' && w.kind !== 'directive');
}

module.exports = { load, item, select };

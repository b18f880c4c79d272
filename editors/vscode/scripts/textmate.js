// Loads the grammar with the libraries that the editor itself uses for
// highlighting (vscode-textmate with the Oniguruma regular expressions) and
// tokenizes text line by line, as the editor does.
'use strict';

const fs = require('fs');
const path = require('path');
const vsctm = require('vscode-textmate');
const oniguruma = require('vscode-oniguruma');

const GRAMMAR = path.join(__dirname, '..', 'syntaxes', 'pmx.tmLanguage.json');

let grammarPromise;

async function load() {
    const wasm = fs.readFileSync(require.resolve('vscode-oniguruma/release/onig.wasm'));
    await oniguruma.loadWASM(wasm.buffer.slice(wasm.byteOffset, wasm.byteOffset + wasm.byteLength));
    const registry = new vsctm.Registry({
        onigLib: Promise.resolve({
            createOnigScanner: (patterns) => new oniguruma.OnigScanner(patterns),
            createOnigString: (text) => new oniguruma.OnigString(text),
        }),
        loadGrammar: async (scopeName) => {
            if (scopeName !== 'source.pmx') return null;
            return vsctm.parseRawGrammar(fs.readFileSync(GRAMMAR, 'utf8'), GRAMMAR);
        },
    });
    return registry.loadGrammar('source.pmx');
}

// The grammar, loaded once.
function grammar() {
    if (!grammarPromise) grammarPromise = load();
    return grammarPromise;
}

// The tokens of every line: [{text, start, scopes}] per line. Lines end at
// LF or CR LF, as the editor splits them.
async function tokenize(text) {
    const g = await grammar();
    let state = vsctm.INITIAL;
    return text.split(/\r?\n/).map((line) => {
        const result = g.tokenizeLine(line, state);
        state = result.ruleStack;
        return result.tokens.map((t) => ({
            text: line.slice(t.startIndex, t.endIndex),
            start: t.startIndex,
            scopes: t.scopes,
        }));
    });
}

module.exports = { grammar, tokenize };

// The parts of the extension that run without the editor: the disassembly
// request and its answer, the fallback completion items, the manifest's
// contributions, and loading the extension's module itself.
'use strict';

const test = require('node:test');
const assert = require('node:assert');
const Module = require('module');
const path = require('path');
const fs = require('fs');
const disassembly = require('../src/disassembly');
const completion = require('../src/completion');
const manifest = require('../package.json');

test('the disassembly request is the server command with uri and position', () => {
    assert.deepStrictEqual(disassembly.request('file:///m/a.s', { line: 4, character: 7, extra: 1 }), {
        command: 'xq32.disassemble',
        arguments: [{ uri: 'file:///m/a.s', position: { line: 4, character: 7 } }],
    });
});

test('answers of the server become documents, null none', () => {
    assert.strictEqual(disassembly.document(null, '/m/a.s'), null);
    assert.deepStrictEqual(disassembly.document({ name: 'Main', text: '00000: 97 RET\n' }, '/m/dir/a.s'), {
        title: 'Main (a.s).dis',
        text: '00000: 97 RET\n',
    });
    assert.throws(() => disassembly.document({ text: 'x' }, 'a.s'), /unexpected answer/);
});

test('every answer gets a document of its own', () => {
    const store = new disassembly.Store();
    const a = store.add('Main (a.s).dis', 'one');
    const b = store.add('Main (a.s).dis', 'two');
    assert.notStrictEqual(a, b);
    assert.strictEqual(store.text(a), 'one');
    store.forget(a);
    assert.strictEqual(store.text(a), '');
    assert.strictEqual(store.text(b), 'two');
});

test('the word lists hold every kind of word with its details', () => {
    const words = completion.load();
    const byLabel = new Map(words.map((w) => [w.label.toLowerCase(), w]));
    assert.match(byLabel.get('addline').detail, /^AddLine\(.*\) -> boolean$/);
    assert.strictEqual(byLabel.get('tabwidth').kind, 'setting');
    assert.match(byLabel.get('tabwidth').detail, /1\.\.255, default 8/);
    assert.strictEqual(byLabel.get('endwhile').kind, 'keyword');
    assert.strictEqual(byLabel.get('maxint').kind, 'constant');
    assert.strictEqual(byLabel.get('<greyenter>').kind, 'key');
    assert.strictEqual(byLabel.get('#include').kind, 'directive');
    const kinds = { Keyword: 1, Function: 2, Property: 3, Constant: 4, Value: 5, Text: 6 };
    assert.deepStrictEqual(
        new Set(words.map((w) => completion.item(w, kinds).kind)),
        new Set([1, 2, 3, 4, 5])
    );
});

test('after "<" only key names, after "#" only directives, elsewhere the rest', () => {
    const words = completion.load();
    const kinds = (list) => [...new Set(list.map((w) => w.kind))].sort();
    assert.deepStrictEqual(kinds(completion.select(words, '<')), ['key']);
    assert.deepStrictEqual(kinds(completion.select(words, '#')), ['directive']);
    assert.deepStrictEqual(kinds(completion.select(words, ' ')), ['builtin', 'constant', 'keyword', 'setting']);
    assert.ok(completion.select(words, '<').every((w) => w.label.startsWith('<')));
});

test('the manifest contributes the language, grammar, commands and settings', () => {
    const c = manifest.contributes;
    const root = path.join(__dirname, '..');
    assert.deepStrictEqual(c.languages[0].extensions, ['.s', '.si', '.ui']);
    assert.strictEqual(c.grammars[0].language, c.languages[0].id);
    assert.ok(fs.existsSync(path.join(root, c.grammars[0].path)));
    assert.ok(fs.existsSync(path.join(root, c.languages[0].configuration)));
    assert.ok(fs.existsSync(path.join(root, manifest.main)));
    const declared = new Set(c.commands.map((x) => x.command));
    for (const list of Object.values(c.menus)) {
        for (const entry of list) assert.ok(declared.has(entry.command), entry.command);
    }
    // The server's own command is registered by the client; the extension's
    // command must not take its name.
    assert.ok(!declared.has(disassembly.COMMAND));
    assert.strictEqual(c.configuration.properties['xq32.server.path'].default, 'xq32-lsp');
    const firstLine = new RegExp(c.languages[0].firstLine);
    for (const line of ['proc Main()', 'Integer Proc Twice(integer n)', 'menu FileMenu()', 'keydef ListKeys'])
        assert.ok(firstLine.test(line), line);
    for (const line of ['#include <stdio.h>', '\t.text', '// comment', 'main:'])
        assert.ok(!firstLine.test(line), line);
});

test('the extension module loads and exports activate and deactivate', () => {
    // A stand-in for the editor's API: any property is a function that
    // returns another stand-in.
    const stub = () => new Proxy(function () {}, { get: (t, key) => (key === 'then' ? undefined : stub()) });
    const resolve = Module._resolveFilename;
    Module._resolveFilename = function (request, ...rest) {
        return request === 'vscode' ? 'vscode' : resolve.call(this, request, ...rest);
    };
    require.cache.vscode = { id: 'vscode', filename: 'vscode', loaded: true, exports: stub() };
    try {
        const extension = require('../src/extension');
        assert.strictEqual(typeof extension.activate, 'function');
        assert.strictEqual(typeof extension.deactivate, 'function');
    } finally {
        Module._resolveFilename = resolve;
        delete require.cache.vscode;
    }
});

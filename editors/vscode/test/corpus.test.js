// Every example and every end-to-end test source, tokenized as the editor
// does: each character of code must get a scope of its own (not only the
// file's or a block's), and the sources that compile without an error (the
// examples, and the e2e sources whose expectations name no error) must
// show nothing as invalid.
'use strict';

const test = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const path = require('path');
const { tokenize } = require('../scripts/textmate');

const ROOT = path.join(__dirname, '..', '..', '..');

function sources(dir) {
    const out = [];
    for (const entry of fs.readdirSync(dir, { withFileTypes: true })) {
        const full = path.join(dir, entry.name);
        if (entry.isDirectory()) out.push(...sources(full));
        else if (/\.(s|si|ui)$/i.test(entry.name)) out.push(full);
    }
    return out.sort();
}

// A scope that says what a piece of text is, more than where it stands.
function specific(scopes) {
    return scopes.some((s) => !s.startsWith('source.') && !s.startsWith('meta.'));
}

// The lines with a character of code that no specific scope covers.
async function unscoped(file) {
    // Sources are 8-bit text; latin1 keeps one character per byte.
    const lines = await tokenize(fs.readFileSync(file, 'latin1'));
    const bad = [];
    lines.forEach((tokens, i) => {
        for (const t of tokens) {
            if (t.text.trim() !== '' && !specific(t.scopes)) {
                bad.push(`${path.relative(ROOT, file)}:${i + 1}:${t.start + 1}: '${t.text}'`);
                break;
            }
        }
    });
    return bad;
}

async function invalid(file) {
    const lines = await tokenize(fs.readFileSync(file, 'latin1'));
    const bad = [];
    lines.forEach((tokens, i) => {
        for (const t of tokens) {
            const scope = t.scopes.find((s) => s.startsWith('invalid.'));
            if (scope) bad.push(`${path.relative(ROOT, file)}:${i + 1}:${t.start + 1}: '${t.text}' ${scope}`);
        }
    });
    return bad;
}

const examples = sources(path.join(ROOT, 'examples'));
const e2e = sources(path.join(ROOT, 'tests', 'e2e'));

// The PMX blocks of the manual: [{name, text, clean}], clean when the block
// is marked with no error diagnostic (diag=2...).
function manualBlocks() {
    const file = path.join(ROOT, 'docs', 'language.md');
    const text = fs.readFileSync(file, 'utf8');
    const blocks = [];
    const fence = /^```pmx([^\n]*)\n([\s\S]*?)^```$/gm;
    for (let m; (m = fence.exec(text)); ) {
        const line = text.slice(0, m.index).split('\n').length;
        blocks.push({ name: `docs/language.md:${line}`, text: m[2], clean: !/diag=2/.test(m[1]) });
    }
    return blocks;
}

test('the corpus is there', () => {
    assert.ok(examples.length > 0, 'no examples found');
    assert.ok(e2e.length > 0, 'no e2e sources found');
});

test('every line of code of the examples and e2e sources is scoped', async () => {
    const bad = [];
    for (const file of [...examples, ...e2e]) bad.push(...(await unscoped(file)));
    assert.deepStrictEqual(bad, []);
});

test('the PMX blocks of the manual are scoped, and those without errors show nothing invalid', async () => {
    const blocks = manualBlocks();
    assert.ok(blocks.length > 0, 'no PMX blocks in docs/language.md');
    const bad = [];
    for (const block of blocks) {
        const lines = await tokenize(block.text);
        lines.forEach((tokens, i) => {
            for (const t of tokens) {
                if (t.text.trim() !== '' && !specific(t.scopes)) bad.push(`${block.name}+${i + 1}: '${t.text}'`);
                const invalid = t.scopes.find((scope) => scope.startsWith('invalid.'));
                if (invalid && block.clean) bad.push(`${block.name}+${i + 1}: '${t.text}' ${invalid}`);
            }
        });
    }
    assert.deepStrictEqual(bad, []);
});

test('sources without errors show nothing invalid', async () => {
    const clean = e2e.filter((file) => !/\bError\b/.test(fs.readFileSync(file, 'latin1')));
    assert.ok(clean.length > 0, 'no e2e source without errors');
    const bad = [];
    for (const file of [...examples, ...clean]) bad.push(...(await invalid(file)));
    assert.deepStrictEqual(bad, []);
});

// Renders a PMX source as an HTML page highlighted by the grammar, the way
// the editor's dark theme colours it (for the screenshot in the docs).
//   node scripts/render-html.js SOURCE TITLE > page.html
'use strict';

const fs = require('fs');
const { tokenize } = require('./textmate');

// Scope prefixes and their colours; the innermost scope with a colour wins.
const THEME = [
    ['comment', '#6a9955'],
    ['string', '#ce9178'],
    ['constant.character.escape', '#d7ba7d'],
    ['constant.character.hot-letter', '#d7ba7d'],
    ['constant.numeric', '#b5cea8'],
    ['constant.other.key', '#4fc1ff'],
    ['storage.modifier.key', '#9cdcfe'],
    ['constant.language', '#569cd6'],
    ['constant', '#4fc1ff'],
    ['keyword.control', '#c586c0'],
    ['keyword.operator.word', '#569cd6'],
    ['keyword.operator', '#d4d4d4'],
    ['keyword.other.option', '#9cdcfe'],
    ['keyword', '#569cd6'],
    ['storage', '#569cd6'],
    ['support.function', '#dcdcaa'],
    ['support.variable.setting', '#9cdcfe'],
    ['support.constant', '#4fc1ff'],
    ['entity.name.function', '#dcdcaa'],
    ['entity.name.type', '#4ec9b0'],
    ['entity.name', '#4ec9b0'],
    ['variable', '#9cdcfe'],
    ['invalid', '#f44747'],
];

function colour(scopes) {
    for (let i = scopes.length - 1; i >= 0; i--) {
        const hit = THEME.find(([prefix]) => scopes[i] === prefix || scopes[i].startsWith(prefix + '.'));
        if (hit) return hit[1];
    }
    return '#d4d4d4';
}

function escape(text) {
    return text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;');
}

(async () => {
    const [file, title] = process.argv.slice(2);
    const lines = await tokenize(fs.readFileSync(file, 'latin1').replace(/\n$/, ''));
    const body = lines
        .map((tokens, i) => {
            const code = tokens.map((t) => `<span style="color:${colour(t.scopes)}">${escape(t.text)}</span>`).join('');
            return `<div class="l"><span class="n">${i + 1}</span>${code}</div>`;
        })
        .join('');
    process.stdout.write(`<!DOCTYPE html>
<html><head><meta charset="utf-8"><style>
body { margin: 0; background: #1e1e1e; font: 13px/19px "DejaVu Sans Mono", monospace; }
.tab { background: #252526; color: #ffffff; padding: 7px 16px; font-family: "DejaVu Sans", sans-serif; font-size: 12px; border-bottom: 1px solid #333; }
pre { margin: 0; padding: 8px 0; white-space: pre; }
.n { display: inline-block; width: 36px; padding-right: 16px; text-align: right; color: #858585; }
</style></head><body>
<div class="tab">${escape(title)}</div>
<pre>${body}</pre>
</body></html>
`);
})();

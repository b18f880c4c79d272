// Packages the extension into a .vsix with @vscode/vsce and checks that the
// package holds what the extension needs at run time.
//   node scripts/package.js [output.vsix]
'use strict';

const { execFileSync } = require('child_process');
const fs = require('fs');
const path = require('path');

const root = path.join(__dirname, '..');
const manifest = require('../package.json');
const out = path.resolve(process.argv[2] || path.join(root, `${manifest.name}-${manifest.version}.vsix`));

const vsce = path.join(root, 'node_modules', '@vscode', 'vsce', 'vsce');
execFileSync(
    process.execPath,
    [vsce, 'package', '--out', out, '--skip-license', '--allow-missing-repository', '--no-rewrite-relative-links'],
    { cwd: root, stdio: 'inherit' }
);

// A .vsix is a zip file; the names of its members stand uncompressed in it.
const bytes = fs.readFileSync(out).toString('latin1');
const needed = [
    'extension/package.json',
    'extension/language-configuration.json',
    'extension/syntaxes/pmx.tmLanguage.json',
    'extension/data/words.json',
    'extension/src/extension.js',
    'extension/node_modules/vscode-languageclient/package.json',
];
const missing = needed.filter((name) => !bytes.includes(name));
const unwanted = ['extension/test/', 'extension/node_modules/@vscode/vsce/', 'extension/node_modules/vscode-textmate/']
    .filter((name) => bytes.includes(name));
if (missing.length || unwanted.length) {
    console.error(`${out}: missing ${JSON.stringify(missing)}, should not hold ${JSON.stringify(unwanted)}`);
    process.exit(1);
}
console.log(`${out}: ${fs.statSync(out).size} bytes`);

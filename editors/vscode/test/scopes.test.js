// Scopes of lines where a grammar is easily wrong. Each case is a piece of
// source and what parts of it must be (or must not be): the text is found
// on the given line (the first occurrence, or the n-th with `nth`), and
// every character of it must carry a scope that begins with `scope`.
'use strict';

const test = require('node:test');
const assert = require('node:assert');
const { tokenize } = require('../scripts/textmate');

// The scopes of every character of `text` on line `line` (from 0).
function scopesOf(lines, line, text, nth = 1) {
    const tokens = lines[line];
    const lineText = tokens.map((t) => t.text).join('');
    let at = -1;
    for (let i = 0; i < nth; i++) {
        at = lineText.indexOf(text, at + 1);
        if (at < 0) throw new Error(`'${text}' (${nth}) not on line ${line}: ${lineText}`);
    }
    const out = [];
    for (let c = at; c < at + text.length; c++) {
        const t = tokens.find((tok) => tok.start <= c && c < tok.start + tok.text.length);
        out.push(t.scopes);
    }
    return out;
}

function has(scopes, prefix) {
    return scopes.some((s) => s === prefix || s.startsWith(prefix + '.') || s.startsWith(prefix + ' '));
}

// [source, [line, text, scope, {nth, not}]...]
const CASES = [
    ['quotes of the other kind are text',
     `Message('say "hi"', "it's")`,
     [[0, `'say "hi"'`, 'string.quoted.single'],
      [0, `"it's"`, 'string.quoted.double']]],
    ['// inside a string is no comment',
     `s = 'http://host/' + "//" // the comment`,
     [[0, `'http://host/'`, 'string.quoted.single'],
      [0, `"//"`, 'string.quoted.double'],
      [0, '// the comment', 'comment.line.double-slash']]],
    ['block comments do not nest',
     `/* a /* b */ c = 1`,
     [[0, '/* a /* b */', 'comment.block'],
      [0, 'c', 'variable.other'],
      [0, 'c', 'comment', { not: true }]]],
    ['a block comment spans lines',
     `x = 1 /* one\n  two */ y = 2`,
     [[0, 'one', 'comment.block'], [1, 'two', 'comment.block'], [1, 'y', 'variable.other']]],
    ['key names at the start of a line',
     `<Ctrl Shift F1>  Foo()\n<Ctrl K> <Ctrl B>   MarkBlockBegin()\n  <>>    Bar()\n<HelpLine> "F2 Save"`,
     [[0, '<', 'constant.other.key'],
      [0, 'Ctrl', 'storage.modifier.key'],
      [0, 'Shift', 'invalid.illegal.key'],
      [0, 'F1', 'constant.language.key'],
      [0, 'Foo', 'entity.name.function.call'],
      [1, 'K', 'constant.character.key'],
      [1, 'B', 'constant.character.key'],
      [1, '<Ctrl B>', 'constant.other.key'],
      [2, '<>>', 'constant.other.key'],
      [3, 'HelpLine', 'constant.language.key'],
      [3, '"F2 Save"', 'string.quoted.double']]],
    ['key names in expressions, and comparisons that are none',
     `    if key == <Escape> or key in <GreyEnter> .. <F12>\n    if a < b and c > d\n    n = <0x1070> + <Alt x>`,
     [[0, '<Escape>', 'constant.other.key'],
      [0, 'Escape', 'constant.language.key'],
      [0, '<GreyEnter>', 'constant.other.key'],
      [0, '<F12>', 'constant.other.key'],
      [1, '<', 'keyword.operator.comparison'],
      [1, '>', 'keyword.operator.comparison'],
      [1, 'b', 'variable.other'],
      [2, '0x1070', 'constant.numeric.key-code'],
      [2, 'Alt', 'storage.modifier.key']]],
    ['a line that begins with "<" and has no ">" is a key not closed',
     `<Ctrl A  Foo()`,
     [[0, '<Ctrl A  Foo()', 'invalid.illegal.key-not-closed']]],
    ['numbers in every base',
     `x = 42 + 0x1F + 1Fh + 0FFh + 101b + 12ab + 1_000 + 0x1Fh`,
     [[0, '42', 'constant.numeric.decimal'],
      [0, '0x1F', 'constant.numeric.hex'],
      [0, '1Fh', 'constant.numeric.hex'],
      [0, '0FFh', 'constant.numeric.hex'],
      [0, '101b', 'constant.numeric.binary'],
      [0, '12ab', 'invalid.illegal.number'],
      [0, '1_000', 'invalid.illegal.number'],
      [0, '0x1Fh', 'invalid.illegal.number']]],
    ['keywords inside longer names are names',
     `integer endifCount, ifx, proc_end, Messages, forward2, stringLen\nendifCount = IfX`,
     [[0, 'endifCount', 'variable.other'],
      [0, 'ifx', 'variable.other'],
      [0, 'proc_end', 'variable.other'],
      [0, 'Messages', 'variable.other'],
      [0, 'forward2', 'variable.other'],
      [0, 'stringLen', 'variable.other'],
      [1, 'endifCount', 'keyword', { not: true }],
      [1, 'IfX', 'variable.other']]],
    ['case does not matter',
     `PROC MAIN()\n    MESSAGE(TRUE)\n    IF X ENDIF\nEND main`,
     [[0, 'PROC', 'storage.type.proc'],
      [0, 'MAIN', 'entity.name.function'],
      [1, 'MESSAGE', 'support.function.builtin'],
      [1, 'TRUE', 'constant.language'],
      [2, 'IF', 'keyword.control.conditional'],
      [2, 'ENDIF', 'keyword.control.conditional'],
      [3, 'END', 'keyword.other.end'],
      [3, 'main', 'entity.name.function.end']]],
    ['dollar lines are text to the end of the line',
     `$ Word count macro // version 3\n  $ 'second'`,
     [[0, '$', 'keyword.other.dollar'],
      [0, 'Word count macro // version 3', 'string.unquoted.dollar-line'],
      [1, `'second'`, 'string.unquoted.dollar-line']]],
    ['named constants: underscores anywhere, unknown ones flagged',
     `Sort(_DESCENDING_ | _at_eol_ | _A_T_E_O_L_ | _UI_MACRO_ | _NO_SUCH_ | _SomeVar)`,
     [[0, '_DESCENDING_', 'constant.language.named'],
      [0, '_at_eol_', 'constant.language.named'],
      [0, '_A_T_E_O_L_', 'constant.language.named'],
      [0, '_UI_MACRO_', 'constant.language'],
      [0, '_NO_SUCH_', 'invalid.illegal.unknown-constant'],
      [0, '_SomeVar', 'variable.other']]],
    ['directives',
     `#include ['common.s']\n#if defined(DEBUG) and LEVEL >= 3 and _NOSUCH_ == 0\n#define TRACE 1\n#warning AssignedButNeverUsed 0\n#message 'building'`,
     [[0, '#', 'punctuation.definition.directive'],
      [0, 'include', 'keyword.control.directive.include'],
      [0, `'common.s'`, 'string.quoted.single'],
      [1, 'if', 'keyword.control.directive'],
      [1, 'defined', 'keyword.other.defined'],
      [1, '_NOSUCH_', 'invalid', { not: true }],
      [2, 'TRACE', 'entity.name.constant'],
      [3, 'AssignedButNeverUsed', 'support.constant.warning'],
      [4, 'message', 'keyword.control.directive']]],
    ['editor variables where they are named',
     `config\n    TabWidth = 4\n    constant Key = 2\nendconfig\nproc Main()\n    Set(TabWidth, Query(Insert))\n    Toggle( Break )\n    TabWidth = cfgint(TabWidth)\nend`,
     [[0, 'config', 'storage.type.config'],
      [1, 'TabWidth', 'support.variable.setting'],
      [2, 'Key', 'support.variable.setting', { not: true }],
      [3, 'endconfig', 'keyword.other.end'],
      [5, 'TabWidth', 'support.variable.setting'],
      [5, 'Insert', 'support.variable.setting'],
      [6, 'Break', 'support.variable.setting'],
      [7, 'TabWidth', 'variable.other'],
      [7, 'TabWidth', 'support.variable.setting', { nth: 2 }]]],
    ['chrset escapes and colour words',
     `s = chrset('~\\d065\\x42\\o103\\-a-z') + color(bright white on blue)`,
     [[0, 'chrset', 'support.function.intrinsic'],
      [0, '\\d065', 'constant.character.escape'],
      [0, '\\x42', 'constant.character.escape'],
      [0, '\\-', 'constant.character.escape'],
      [0, 'a-z', 'string.quoted.single'],
      [0, 'bright', 'support.constant.color'],
      [0, 'on', 'support.constant.color'],
      [0, 'blue', 'support.constant.color']]],
    ['escapes are text outside chrset',
     `s = '\\d065'`,
     [[0, '\\d065', 'constant.character.escape', { not: true }]]],
    ['menus: options, hot letters, item flags',
     `menu FileMenu()\n    title = "File"\n    history\n    "&New",   NewFile()\n    "",       , divide\n    "Save && &Exit", Exit(), closeafter, "Leave"\nend FileMenu\nskip = 1`,
     [[0, 'FileMenu', 'entity.name.function.menu'],
      [1, 'title', 'keyword.other.option'],
      [2, 'history', 'keyword.other.option'],
      [3, '&N', 'constant.character.hot-letter'],
      [3, 'NewFile', 'support.function.builtin'],
      [4, 'divide', 'support.constant.menu-flag'],
      [5, '&&', 'constant.character.escape'],
      [5, '&E', 'constant.character.hot-letter'],
      [5, 'closeafter', 'support.constant.menu-flag'],
      [6, 'end', 'keyword.other.end'],
      [7, 'skip', 'variable.other']]],
    ['help definitions and command maps',
     `helpdef KeyHelp\n    width = 40\n    "F2  save"\nend KeyHelp\ncmdmap FileList\n    keydef = ListKeys\n    [CReturn]   EditFile()\nend FileList`,
     [[0, 'KeyHelp', 'entity.name.type'],
      [1, 'width', 'keyword.other.option'],
      [2, '"F2  save"', 'string.quoted.double'],
      [5, 'keydef', 'keyword.other.option'],
      [6, 'CReturn', 'support.function.builtin'],
      [6, '[', 'punctuation.section.brackets']]],
    ['words of the for and do statements',
     `for i = 20 downto 0 by 5\nenddo\ndo n times\nto = times`,
     [[0, 'downto', 'keyword.control.repeat'],
      [0, 'by', 'keyword.control.repeat'],
      [2, 'times', 'keyword.control.repeat'],
      [3, 'to', 'variable.other'],
      [3, 'times', 'variable.other']]],
    ['procedures, labels, register members',
     `public integer proc Twice(var integer n)\ndone:\n    goto done\n    regs.ax = 1\nend Twice`,
     [[0, 'public', 'storage.modifier'],
      [0, 'Twice', 'entity.name.function'],
      [0, 'var', 'storage.modifier'],
      [1, 'done', 'entity.name.label'],
      [2, 'done', 'entity.name.label'],
      [3, 'ax', 'variable.other.member'],
      [4, 'Twice', 'entity.name.function.end']]],
    ['strings end on their line',
     `s = 'never closed\nx = 1`,
     [[0, `'never closed`, 'invalid.illegal.unterminated-string'],
      [1, 'x', 'variable.other']]],
    ['characters the language does not know',
     `x = a ? b @ c {d}`,
     [[0, '?', 'invalid.illegal.character'],
      [0, '@', 'invalid.illegal.character'],
      [0, '{', 'invalid.illegal.character']]],
];

for (const [name, source, expectations] of CASES) {
    test(name, async () => {
        const lines = await tokenize(source);
        for (const [line, text, scope, options = {}] of expectations) {
            scopesOf(lines, line, text, options.nth).forEach((scopes, i) => {
                const where = `'${text}'[${i}] on line ${line}: ${scopes.join(' ')}`;
                if (options.not) assert.ok(!has(scopes, scope), `not ${scope}: ${where}`);
                else assert.ok(has(scopes, scope), `${scope}: ${where}`);
            });
        }
    });
}

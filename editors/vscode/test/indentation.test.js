// The indentation rules of the language configuration, applied as the
// editor's "reindent lines" applies them: a line is indented one level more
// than the line above when that line opens a block, and one level less when
// it closes one itself. A source with every block of the language, its
// indentation taken away, must come back as it was written.
'use strict';

const test = require('node:test');
const assert = require('node:assert');
const config = require('../language-configuration.json');

function rule(r) {
    return new RegExp(r.pattern, r.flags);
}
const increase = rule(config.indentationRules.increaseIndentPattern);
const decrease = rule(config.indentationRules.decreaseIndentPattern);
const onEnter = config.onEnterRules.map((r) => ({
    before: typeof r.beforeText === 'string' ? new RegExp(r.beforeText) : rule(r.beforeText),
    action: r.action,
}));

function reindent(lines) {
    let level = 0;
    let previous = null;
    return lines.map((raw) => {
        const line = raw.trim();
        if (line === '') return '';
        if (previous !== null && increase.test(previous)) level += 1;
        if (decrease.test(line)) level = Math.max(0, level - 1);
        previous = line;
        return '    '.repeat(level) + line;
    });
}

const SOURCE = `config
    TabWidth = 4
endconfig
integer total
forward integer proc Twice(integer n)
public proc Main()
    integer i, n = 3
    if n > 1
        n = 1
    elseif n < 0
        n = 0
    else
        n = 2
    endif
    if n == 1 Message('one') endif
    while n > 0
        n = n - 1
    endwhile
    repeat
        n = n + 1
    until n >= 3
    loop
        break
    endloop
    for i = 1 to 3
        total = total + i
    endfor
    do 3 times
        total = total + 1
    enddo
    case n
    when 1
        total = 0
    otherwise
        total = 1
    endcase
end Main
integer proc Twice(integer n)
    return(n * 2)
end
menu FileMenu()
    title = "File"
    keydef = ListKeys
    "&New",   NewFile()
end FileMenu
menubar MainMenu()
    "&File",  FileMenu()
end
keydef ListKeys
    <Enter>     CReturn()
end ListKeys
helpdef KeyHelp
    "F2  save"
end KeyHelp
datadef Colours
    "red"
end
cmdmap FileList
    [CReturn]   EditFile()
end FileList
dll "user32.dll"
    integer proc Beep(integer kind) : "MessageBeep"
end
`.split('\n');

test('every block of the language is indented and closed', () => {
    const flat = SOURCE.map((l) => l.trim());
    assert.deepStrictEqual(reindent(flat), SOURCE);
});

test('Enter after a line that opens a block indents, inside a comment goes on with it', () => {
    const action = (before) => onEnter.find((r) => r.before.test(before))?.action;
    for (const line of ['proc Main()', 'If x > 1', 'else', 'keydef ListKeys', 'config', 'case n', 'when 1'])
        assert.deepStrictEqual(action(line), { indent: 'indent' }, line);
    for (const line of ['forward proc X()', 'if x Foo() endif', 'x = 1', 'endifCount = 2', '    keydef = ListKeys'])
        assert.strictEqual(action(line), undefined, line);
    assert.deepStrictEqual(action('// a comment'), { indent: 'none', appendText: '// ' });
});

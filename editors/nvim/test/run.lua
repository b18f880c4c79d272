-- Headless test of the Neovim package: file types, syntax groups, indenting,
-- word completion, and the language client (against a stand-in server, and
-- against xq32-lsp when PMX_TEST_SERVER names it).
--   nvim --headless -u NONE -i NONE -n --cmd 'set rtp^=editors/nvim' \
--        -c 'luafile editors/nvim/test/run.lua'
vim.cmd('filetype plugin indent on')
vim.cmd('syntax on')
vim.cmd('runtime plugin/pmx.lua')

local here = vim.fn.fnamemodify(debug.getinfo(1, 'S').source:sub(2), ':p:h')
local dir = vim.fn.tempname()
vim.fn.mkdir(dir, 'p')
local results = { passed = 0, failed = 0, skipped = 0 }

local function out(line) io.stdout:write(line .. '\n') end

local function check(name, fn)
  local ok, err = pcall(fn)
  if ok then
    results.passed = results.passed + 1
    out('ok - ' .. name)
  else
    results.failed = results.failed + 1
    out('not ok - ' .. name .. ': ' .. tostring(err))
  end
end

local function skip(name, why)
  results.skipped = results.skipped + 1
  out('skip - ' .. name .. ': ' .. why)
end

local function eq(actual, expected, what)
  if not vim.deep_equal(actual, expected) then
    error((what or '') .. ' expected ' .. vim.inspect(expected) .. ', got ' .. vim.inspect(actual), 2)
  end
end

local function write(name, lines)
  local path = dir .. '/' .. name
  vim.fn.writefile(lines, path)
  return path
end

local function open(path)
  vim.cmd('silent edit! ' .. vim.fn.fnameescape(path))
  return vim.api.nvim_get_current_buf()
end

-- File types -----------------------------------------------------------------

check('file types', function()
  local cases = {
    { 'macro.s', { '// a macro', 'proc Main()', 'end' }, 'pmx' },
    { 'keys.s', { '<F2>  SaveFile()' }, 'pmx' },
    { 'boot.s', { '\t.text', '\t.globl _start', '_start:', '\tmov $1, %eax' }, 'asm' },
    { 'system.si', { 'integer t[3]' }, 'pmx' },
    { 'empty.si', {}, 'pmx' },
    { 'interface.ui', { 'config', '    TabWidth = 4', 'endconfig' }, 'pmx' },
    { 'dialog.ui', { '<?xml version="1.0"?>', '<ui version="4.0">' }, 'xml' },
  }
  for _, case in ipairs(cases) do
    local buf = open(write(case[1], case[2]))
    eq(vim.bo[buf].filetype, case[3], case[1])
  end
end)

-- Syntax groups --------------------------------------------------------------

local function group_at(lnum, text, nth)
  local line = vim.fn.getline(lnum)
  local col = 0
  for _ = 1, nth or 1 do
    col = line:find(text, col + 1, true)
    assert(col, 'no "' .. text .. '" on line ' .. lnum .. ': ' .. line)
  end
  return vim.fn.synIDattr(vim.fn.synID(lnum, col, 1), 'name')
end

check('syntax groups', function()
  open(write('syntax.s', {
    "$ a dollar line // not a comment",                                       -- 1
    "#include ['common.s']",                                                    -- 2
    "config",                                                                   -- 3
    "    TabWidth = 4",                                                         -- 4
    "endconfig",                                                                -- 5
    "proc Main()",                                                              -- 6
    "    integer endifCount = 0x1F + 1Fh + 101b + 12ab",                        -- 7
    "    Message('say \"hi\" // here', _AT_EOL_, TRUE) // comment",             -- 8
    "    Set(TabWidth, 4)",                                                     -- 9
    "    if key == <Escape> or a < b and c > d",                                -- 10
    "    endif",                                                                -- 11
    "    for i = 20 downto 0 by 5",                                             -- 12
    "    endfor",                                                               -- 13
    "end Main",                                                                 -- 14
    "<Ctrl K> <Ctrl B>   MarkBlockBegin()",                                     -- 15
    "menu FileMenu()",                                                          -- 16
    "    title = \"File\"",                                                     -- 17
    "    \"\", , divide",                                                       -- 18
    "end",                                                                      -- 19
    "/* a /* b */ TabWidth",                                                    -- 20
  }))
  local expect = {
    { 1, 'a dollar', 'pmxDollar' },
    { 1, '//', 'pmxDollar' },
    { 2, '#include', 'pmxInclude' },
    { 3, 'config', 'pmxDeclaration' },
    { 4, 'TabWidth', 'pmxSetting' },
    { 5, 'endconfig', 'pmxDeclaration' },
    { 6, 'proc', 'pmxDeclaration' },
    { 6, 'Main', 'pmxProcName' },
    { 7, 'integer', 'pmxType' },
    { 7, 'endifCount', '' },
    { 7, '0x1F', 'pmxNumber' },
    { 7, '1Fh', 'pmxNumber' },
    { 7, '101b', 'pmxNumber' },
    { 7, '12ab', 'pmxInvalidNumber' },
    { 8, 'Message', 'pmxBuiltin' },
    { 8, '"hi"', 'pmxString' },
    { 8, '// here', 'pmxString' },
    { 8, '_AT_EOL_', 'pmxNamedConstant' },
    { 8, 'TRUE', 'pmxConstant' },
    { 8, '// comment', 'pmxComment' },
    { 9, 'TabWidth', 'pmxSetting' },
    { 10, 'if', 'pmxConditional' },
    { 10, '<Escape>', 'pmxKey' },
    { 10, '< b', 'pmxOperator' },
    { 10, 'or', 'pmxOperator' },
    { 12, 'downto', 'pmxRepeat' },
    { 14, 'Main', 'pmxProcName' },
    { 15, '<Ctrl K>', 'pmxKey' },
    { 15, '<Ctrl B>', 'pmxKey' },
    { 15, 'MarkBlockBegin', 'pmxBuiltin' },
    { 17, 'title', 'pmxOption' },
    { 18, 'divide', 'pmxMenuFlag' },
    { 20, '/* b', 'pmxComment' },
    { 20, 'TabWidth', '' },
  }
  local wrong = {}
  for _, e in ipairs(expect) do
    local got = group_at(e[1], e[2])
    if got ~= e[3] then
      wrong[#wrong + 1] = ('line %d "%s": %s, not %s'):format(e[1], e[2], got, e[3])
    end
  end
  eq(wrong, {})
end)

-- Indenting ------------------------------------------------------------------

check('indenting every block', function()
  local source = {
    'config',
    '    TabWidth = 4',
    'endconfig',
    'forward integer proc Twice(integer n)',
    'public proc Main()',
    '    integer i, n = 3',
    '    if n > 1',
    '        n = 1',
    '    elseif n < 0',
    '        n = 0',
    '    else',
    '        n = 2',
    '    endif',
    '    if n == 1 Message("one") endif',
    '    while n > 0',
    '        n = n - 1',
    '    endwhile',
    '    repeat',
    '        n = n + 1',
    '    until n >= 3',
    '    loop',
    '        break',
    '    endloop',
    '    for i = 1 to 3',
    '        do 3 times',
    '            n = n + 1',
    '        enddo',
    '    endfor',
    '    case n',
    '        when 1',
    '            n = 0',
    '        when 2',
    '        otherwise',
    '            case i',
    '                when 1',
    '                    n = 1',
    '            endcase',
    '    endcase',
    '#ifdef TRACE',
    "    Message('trace')",
    '#endif',
    'end Main',
    'integer proc Twice(integer n)',
    '    return(n * 2)',
    'end',
    'menu FileMenu()',
    '    keydef = ListKeys',
    '    "&New",   NewFile()',
    'end FileMenu',
    'keydef ListKeys',
    '    <Enter>     CReturn()',
    'end ListKeys',
    'helpdef KeyHelp',
    '    "F2  save"',
    'end KeyHelp',
    'cmdmap FileList',
    '    [CReturn]   EditFile()',
    'end FileList',
  }
  local flat = vim.tbl_map(function(l) return (l:gsub('^%s+', '')) end, source)
  local buf = open(write('indent.s', flat))
  vim.bo[buf].shiftwidth = 4
  vim.bo[buf].expandtab = true
  vim.cmd('silent normal! gg=G')
  local got = vim.api.nvim_buf_get_lines(buf, 0, -1, false)
  local wrong = {}
  for i, line in ipairs(source) do
    if got[i] ~= line then wrong[#wrong + 1] = ('%d: %q, not %q'):format(i, got[i], line) end
  end
  eq(wrong, {})
end)

-- Word completion ------------------------------------------------------------

check('word completion without the server', function()
  open(write('complete.s', { 'proc Main()', '    Mess', '    x = <GreyE', 'end' }))
  eq(vim.bo.omnifunc, "v:lua.require'pmx'.omnifunc")
  local pmx = require('pmx')
  vim.api.nvim_win_set_cursor(0, { 2, 8 })
  eq(pmx.omnifunc(1, ''), 4, 'start of Mess')
  local labels = vim.tbl_map(function(i) return i.word end, pmx.omnifunc(0, 'mess'))
  assert(vim.tbl_contains(labels, 'Message'), 'Message not offered: ' .. vim.inspect(labels))
  vim.api.nvim_win_set_cursor(0, { 3, 13 })
  eq(pmx.omnifunc(1, ''), 8, 'start of <GreyE')
  labels = vim.tbl_map(function(i) return i.word end, pmx.omnifunc(0, '<greye'))
  eq(labels, { '<GreyEnter>', '<GreyEnd>' })
end)

-- The language client ---------------------------------------------------------

local function wait_for(what, fn)
  if not vim.wait(10000, fn, 50) then error('timed out waiting for ' .. what) end
end

local function client_test(name, cmd)
  check(name, function()
    local pmx = require('pmx')
    pmx.setup({ cmd = cmd })
    -- A note (a variable never used) and a procedure that compiles.
    local buf = open(write('lsp-' .. #cmd .. '.s', {
      'proc Main()',
      '    integer spare',
      "    Message('hello')",
      'end',
    }))
    wait_for('the client to attach', function()
      for _, client in pairs(vim.lsp.buf_get_clients(buf)) do
        if client.name == 'xq32-lsp' then return true end
      end
      return false
    end)
    eq(vim.bo[buf].omnifunc, 'v:lua.vim.lsp.omnifunc')
    wait_for('diagnostics', function() return #vim.diagnostic.get(buf) > 0 end)
    local d = vim.diagnostic.get(buf)[1]
    eq(d.lnum, 1, 'line of the diagnostic')
    -- The disassembly of the procedure under the cursor.
    vim.api.nvim_win_set_cursor(0, { 3, 4 })
    local before = #vim.api.nvim_list_bufs()
    vim.cmd('PmxDisassemble')
    wait_for('the disassembly', function() return #vim.api.nvim_list_bufs() > before end)
    local shown = vim.api.nvim_get_current_buf()
    assert(vim.api.nvim_buf_get_name(shown):match('Main %(lsp%-%d+%.s%)%.dis$'),
      'name ' .. vim.api.nvim_buf_get_name(shown))
    eq(vim.bo[shown].modifiable, false, 'modifiable')
    local text = table.concat(vim.api.nvim_buf_get_lines(shown, 0, -1, false), '\n')
    assert(text:match('RET'), 'no RET in ' .. text)
    vim.cmd('bwipeout!')
    for _, client in pairs(vim.lsp.get_active_clients()) do client.stop() end
    wait_for('the client to stop', function() return #vim.lsp.get_active_clients() == 0 end)
  end)
end

client_test('language client against a stand-in server', { 'python3', here .. '/stub_server.py' })

local server = os.getenv('PMX_TEST_SERVER') or ''
if server ~= '' and vim.fn.executable(server) == 1 then
  client_test('language client against ' .. server, { server })
else
  skip('language client against xq32-lsp', server == '' and 'PMX_TEST_SERVER not set'
    or (server .. ' is not built yet'))
end

vim.fn.delete(dir, 'rf')
local summary = ('%d passed, %d failed'):format(results.passed, results.failed)
if results.skipped > 0 then summary = summary .. (', %d skipped'):format(results.skipped) end
out(summary)
vim.cmd((results.failed > 0 and 'cquit 1' or 'qall!'))

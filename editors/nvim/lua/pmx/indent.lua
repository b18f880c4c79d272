-- Indenting PMX sources: one level per block, as the sources of the
-- project are written. `when` and `otherwise` stand one level inside their
-- `case` and their statements one level further, so `endcase` goes back to
-- the level of `case`; a closing word goes back to the line that opened its
-- block. Directives stay at the left margin.
local blocks = require('pmx.words').blocks
local closer_of = require('pmx.words').same_line_closer

local M = {}

local function set(list)
  local s = {}
  for _, w in ipairs(list) do s[w] = true end
  return s
end
local openers, middles, closers = set(blocks.openers), set(blocks.middles), set(blocks.closers)

-- Which opening words each closing or continuing word belongs to.
local family = {
  endif = 'if', ['elseif'] = 'if', ['else'] = 'if',
  endwhile = 'while', ['until'] = 'repeat', endloop = 'loop', endfor = 'for', enddo = 'do',
  endcase = 'case', when = 'case', otherwise = 'case',
  endconfig = 'config', ['end'] = 'declaration',
}
local declarations = set({ 'proc', 'menu', 'menubar', 'keydef', 'helpdef', 'datadef', 'cmdmap',
  'binary', 'dll' })

-- The code of a line without strings and comments, in lower case.
local function code(line)
  line = line:gsub("'[^']*'", "''"):gsub('"[^"]*"', '""'):gsub('/%*.-%*/', ' ')
  line = line:gsub('//.*$', ''):gsub('/%*.*$', '')
  return line:lower()
end

local function words(text)
  local out = {}
  for w in text:gmatch('[%a_][%w_]*') do out[#out + 1] = w end
  return out
end

local function has_word(text, word)
  return (' ' .. text .. ' '):find('[^%w_]' .. word .. '[^%w_]') ~= nil
end

-- The block word that a line opens with ("proc" for a procedure header of
-- any form, "if" ...), or nil when it opens no block.
local function opens(text)
  local w = words(text)
  local i = 1
  while w[i] == 'public' or w[i] == 'protected' do i = i + 1 end
  if w[i] == 'integer' or w[i] == 'string' then
    if w[i + 1] == 'proc' then i = i + 1 end
  end
  local first = w[i]
  if not first or not (openers[first] or middles[first]) then return nil end
  if first == 'proc' and text:find('%)%s*:') then return nil end
  if declarations[first] and first ~= 'binary' and first ~= 'dll' then
    -- A declaration with a name; "keydef = Name" is a menu option.
    if not text:match('^%s*[%w_%s]-' .. first .. '%s+[%a_]') then return nil end
  end
  if declarations[first] or first == 'config' then
    if has_word(text, first == 'config' and 'endconfig' or 'end') then return nil end
    return first
  end
  if closer_of[first] and has_word(text, closer_of[first]) then return nil end
  return first
end

local function first_word(text)
  return text:match('^%s*([%a_][%w_]*)')
end

local function is_directive(line)
  return line:match('^%s*#') ~= nil
end

-- The line number of the line above lnum that opens the block which the
-- word `word` closes or continues, or nil.
local function opening_line(lnum, word)
  local wanted = family[word]
  local depth = 0
  for l = lnum - 1, 1, -1 do
    local line = vim.fn.getline(l)
    if not is_directive(line) then
      local text = code(line)
      local first = first_word(text)
      local opened = opens(text)
      local kind = opened and (declarations[opened] and 'declaration' or opened)
      if first and closers[first] and family[first] == wanted then
        depth = depth + 1
      elseif kind == wanted then
        if depth == 0 then return l end
        depth = depth - 1
      end
    end
  end
  return nil
end

function M.get(lnum)
  local line = vim.fn.getline(lnum)
  if is_directive(line) then return 0 end
  local sw = vim.fn.shiftwidth()
  local word = first_word(code(line))

  if word and (closers[word] or middles[word]) then
    local l = opening_line(lnum, word)
    if l then
      local base = vim.fn.indent(l)
      if family[word] == 'case' and word ~= 'endcase' then return base + sw end
      return base
    end
  end

  local prev = lnum - 1
  while prev > 0 and (vim.fn.getline(prev):match('^%s*$') or is_directive(vim.fn.getline(prev))) do
    prev = prev - 1
  end
  if prev == 0 then return 0 end
  local ind = vim.fn.indent(prev)
  if opens(code(vim.fn.getline(prev))) then ind = ind + sw end
  return ind
end

return M

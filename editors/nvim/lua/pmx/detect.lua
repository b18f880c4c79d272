-- Which files are PMX sources, when their extension is shared with other
-- languages.
local M = {}

-- Lines that only a PMX source has: a procedure, menu or block declaration,
-- a config block, a key assignment.
local patterns = {
  [[^\c\s*\%(\%(public\|protected\|forward\)\s\+\)*\%(\%(integer\|string\)\s\+\)\=proc\s\+\h\w*\s*(]],
  [[^\c\s*\%(menu\|menubar\)\s\+\h\w*\s*(\s*)]],
  [[^\c\s*\%(keydef\|helpdef\|datadef\|cmdmap\)\s\+\h\w*\s*\%(//.*\)\=$]],
  [[^\c\s*config\s*\%(//.*\)\=$]],
  [[^\c\s*<[^>]\+>\s\+\h\w*\s*(]],
}
local regexes

local function looks_like_pmx(bufnr, count)
  regexes = regexes or vim.tbl_map(vim.regex, patterns)
  for _, line in ipairs(vim.api.nvim_buf_get_lines(bufnr, 0, count, false)) do
    for _, re in ipairs(regexes) do
      if re:match_str(line) then return true end
    end
  end
  return false
end

-- A .s file: PMX when one of its first 200 lines is PMX.
function M.s(bufnr)
  local choice = vim.g.pmx_s_files
  if choice == 'always' then return true end
  if choice == 'never' then return false end
  return looks_like_pmx(bufnr, 200)
end

-- A .ui file: PMX unless it is XML (interface files of other tools).
function M.ui(bufnr)
  for _, line in ipairs(vim.api.nvim_buf_get_lines(bufnr, 0, 20, false)) do
    if line:match('%S') then
      return not (line:match('^%s*<%?xml') or line:match('^%s*<!DOCTYPE') or line:match('^%s*<ui[%s>]'))
    end
  end
  return true
end

return M

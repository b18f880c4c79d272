-- PMX macro sources in Neovim: the xq32 language server started through
-- Neovim's own LSP client for every PMX buffer, the disassembly of the
-- procedure under the cursor, and word completion while no server runs.
--
--   require('pmx').setup({
--     cmd = { 'xq32-lsp' },          -- the server and its arguments
--     on_attach = function(client, bufnr) end,
--     lsp = true,                    -- false: no language server
--   })
local M = {}

M.options = {
  cmd = { 'xq32-lsp' },
  on_attach = nil,
  lsp = true,
}

local NAME = 'xq32-lsp'
local warned = false

local function notify(message, level)
  vim.notify('pmx: ' .. message, level or vim.log.levels.INFO)
end

-- The clients of the xq32 server attached to a buffer.
local function clients(bufnr)
  local list
  if vim.lsp.get_clients then
    list = vim.lsp.get_clients({ bufnr = bufnr, name = NAME })
  else
    list = {}
    for _, client in pairs(vim.lsp.buf_get_clients(bufnr)) do
      if client.name == NAME then list[#list + 1] = client end
    end
  end
  return list
end

-- The directory that the server sees as the workspace: the nearest one
-- above the file that holds a .git entry, else the file's own.
local function root_dir(bufnr)
  local file = vim.api.nvim_buf_get_name(bufnr)
  local dir = file ~= '' and vim.fn.fnamemodify(file, ':p:h') or vim.fn.getcwd()
  local git = vim.fn.finddir('.git', dir .. ';')
  if git == '' then git = vim.fn.findfile('.git', dir .. ';') end
  if git ~= '' then return vim.fn.fnamemodify(git, ':p:h:h') end
  return dir
end

local function on_attach(client, bufnr)
  vim.api.nvim_buf_set_option(bufnr, 'omnifunc', 'v:lua.vim.lsp.omnifunc')
  if M.options.on_attach then M.options.on_attach(client, bufnr) end
end

-- Starts the server for a buffer, or attaches the buffer to the server
-- already running for its workspace.
function M.start(bufnr)
  bufnr = (bufnr == nil or bufnr == 0) and vim.api.nvim_get_current_buf() or bufnr
  local cmd = M.options.cmd
  if vim.fn.executable(cmd[1]) ~= 1 then
    if not warned then
      notify('the language server "' .. cmd[1] .. '" was not found; highlighting and word'
        .. ' completion still work', vim.log.levels.WARN)
      warned = true
    end
    return nil
  end
  local config = {
    name = NAME,
    cmd = cmd,
    root_dir = root_dir(bufnr),
    on_attach = on_attach,
  }
  if vim.lsp.start then
    return vim.lsp.start(config, { bufnr = bufnr })
  end
  -- Neovim 0.7: one client per workspace, started by hand.
  for _, client in pairs(vim.lsp.get_active_clients()) do
    if client.name == NAME and client.config.root_dir == config.root_dir and not client.is_stopped() then
      vim.lsp.buf_attach_client(bufnr, client.id)
      return client.id
    end
  end
  local id = vim.lsp.start_client(config)
  if id then vim.lsp.buf_attach_client(bufnr, id) end
  return id
end

-- Shows the disassembly of the procedure under the cursor in a read-only
-- buffer beside the source.
function M.disassemble()
  local bufnr = vim.api.nvim_get_current_buf()
  local client = clients(bufnr)[1]
  if not client then
    notify('the language server is not attached to this buffer', vim.log.levels.WARN)
    return
  end
  local params = vim.lsp.util.make_position_params(0, client.offset_encoding)
  local request = {
    command = 'xq32.disassemble',
    arguments = { { uri = params.textDocument.uri, position = params.position } },
  }
  local source = vim.fn.expand('%:t')
  client.request('workspace/executeCommand', request, function(err, result)
    if err then
      notify('disassembly failed: ' .. (err.message or vim.inspect(err)), vim.log.levels.ERROR)
      return
    end
    if result == nil or result == vim.NIL then
      notify('the cursor is in no procedure')
      return
    end
    M.show(result.name .. ' (' .. source .. ').dis', result.text)
  end, bufnr)
end

-- A read-only scratch buffer with the text, in a window beside the source.
function M.show(title, text)
  vim.cmd('vnew')
  local buf = vim.api.nvim_get_current_buf()
  vim.api.nvim_buf_set_lines(buf, 0, -1, false, vim.split(text, '\n', { plain = true, trimempty = true }))
  vim.bo[buf].buftype = 'nofile'
  vim.bo[buf].bufhidden = 'wipe'
  vim.bo[buf].swapfile = false
  vim.bo[buf].modifiable = false
  vim.bo[buf].readonly = true
  pcall(vim.api.nvim_buf_set_name, buf, title)
  return buf
end

-- Omni completion from the compiler's word lists: keywords, built-in
-- commands, editor variables, constants, key names (after "<") and
-- directives (after "#"), matched from the start without regard to case.
function M.omnifunc(findstart, base)
  if findstart == 1 then
    local line = vim.api.nvim_get_current_line():sub(1, vim.fn.col('.') - 1)
    local start = line:find('[<#]?[%w_]*$')
    return start - 1
  end
  local prefix = base:lower()
  local out = {}
  for _, item in ipairs(require('pmx.words').items) do
    if item.label:lower():sub(1, #prefix) == prefix then
      out[#out + 1] = {
        word = item.label,
        kind = item.kind:sub(1, 1),
        menu = item.detail,
        info = item.documentation ~= '' and item.documentation or nil,
        icase = 1,
      }
    end
  end
  return out
end

function M.setup(options)
  M.options = vim.tbl_extend('force', M.options, options or {})
  local group = vim.api.nvim_create_augroup('pmx_lsp', { clear = true })
  if M.options.lsp then
    vim.api.nvim_create_autocmd('FileType', {
      group = group,
      pattern = 'pmx',
      callback = function(args) M.start(args.buf) end,
    })
  end
end

return M

-- The language server starts for PMX buffers with the default settings
-- unless require('pmx').setup() was called with others, or g:pmx_lsp is 0.
if vim.g.loaded_pmx then return end
vim.g.loaded_pmx = 1

vim.api.nvim_create_user_command('PmxDisassemble', function() require('pmx').disassemble() end,
  { desc = 'Disassembly of the PMX procedure under the cursor' })
vim.api.nvim_create_user_command('PmxStart', function() require('pmx').start(0) end,
  { desc = 'Start the PMX language server for this buffer' })

if vim.g.pmx_lsp ~= 0 and vim.fn.exists('#pmx_lsp') == 0 then
  require('pmx').setup()
end

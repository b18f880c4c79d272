" PMX macro sources: .si always; .ui unless it is an XML user-interface
" file; .s (also the extension of assembly sources) when it reads like PMX.
" With g:pmx_s_files = 'always' every .s file is PMX, with 'never' none.
" Another file type may have been set first: its plug-in flags go, so that
" the PMX plug-in and indenting load in its place.
autocmd BufNewFile,BufRead *.si,*.SI call s:SetPmx()
autocmd BufNewFile,BufRead *.ui,*.UI if luaeval("require'pmx.detect'.ui(_A)", expand('<abuf>') + 0) | call s:SetPmx() | endif
autocmd BufNewFile,BufRead *.s,*.S if luaeval("require'pmx.detect'.s(_A)", expand('<abuf>') + 0) | call s:SetPmx() | endif

function! s:SetPmx() abort
  if &filetype ==# 'pmx'
    return
  endif
  unlet! b:did_ftplugin b:did_indent
  set filetype=pmx
endfunction

" Indenting PMX macro sources: one level per block.
if exists('b:did_indent')
  finish
endif
let b:did_indent = 1

setlocal indentexpr=v:lua.require'pmx.indent'.get(v:lnum)
setlocal indentkeys=0{,0},!^F,o,O,0#,=~end,=~endconfig,=~endif,=~else,=~elseif,=~endwhile,=~until,=~endloop,=~endfor,=~enddo,=~endcase,=~when,=~otherwise
setlocal autoindent

let b:undo_indent = 'setlocal indentexpr< indentkeys< autoindent<'

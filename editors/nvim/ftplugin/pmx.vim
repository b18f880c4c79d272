" Editing PMX macro sources: comments, block pairs for %, completion.
if exists('b:did_ftplugin')
  finish
endif
let b:did_ftplugin = 1

setlocal commentstring=//\ %s
setlocal comments=s1:/*,mb:\ ,ex:*/,://
setlocal formatoptions-=t formatoptions+=croql
setlocal iskeyword=@,48-57,_
setlocal suffixesadd=.s,.si,.ui
" Word completion from the compiler's word lists; the language client
" replaces it with its own while it is attached.
setlocal omnifunc=v:lua.require'pmx'.omnifunc

" % jumps between the words of a block (with the matchit plugin).
let b:match_ignorecase = 1
let b:match_words =
      \ '\<if\>:\<elseif\>:\<else\>:\<endif\>,' .
      \ '\<while\>:\<endwhile\>,' .
      \ '\<repeat\>:\<until\>,' .
      \ '\<loop\>:\<endloop\>,' .
      \ '\<for\>:\<endfor\>,' .
      \ '\%(\<end\)\@<!\<do\>:\<enddo\>,' .
      \ '\<case\>:\<when\>:\<otherwise\>:\<endcase\>,' .
      \ '^\s*\<config\>:\<endconfig\>,' .
      \ '^\s*#if\%(n\=def\|n\=exist\)\=\>:^\s*#else\>:^\s*#endif\>,' .
      \ '^\s*\%(\%(public\|protected\)\s\+\)*\%(\%(integer\|string\)\s\+\)\=\<proc\>\|^\s*\<\%(menu\|menubar\|keydef\|helpdef\|datadef\|cmdmap\|binary\|dll\)\>\s:^\s*\<end\>'

let b:undo_ftplugin = 'setlocal commentstring< comments< formatoptions< iskeyword< suffixesadd< omnifunc<'
      \ . ' | unlet! b:match_ignorecase b:match_words'

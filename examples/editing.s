// editing.s: everyday editing helpers built from the editor's commands:
// buffers, lines, strings, files, messages and keys.
//
//     xq32 examples/editing.s
//
// Each public procedure can be bound to a key or run from the editor's
// command prompt; WhenLoaded announces the macro.

constant
    MAX_COMMENT_WIDTH = 72,
    TAB_STOP = 4

string comment_leader[] = "// "
string last_search[80]
integer times_run

// ---------------------------------------------------------------------------
// Small string helpers

// The text of a line without the blanks at either end.
string proc TrimmedLine(integer line)
    string text[255]
    PushPosition()
    GotoLine(line)
    text = GetText(1, CurrLineLen())
    PopPosition()
    return(Trim(text))
end TrimmedLine

// True when a text starts with the given prefix.
integer proc StartsWith(string text, string prefix)
    if Length(prefix) > Length(text)
        return(False)
    endif
    return(SubStr(text, 1, Length(prefix)) == prefix)
end StartsWith

// The number of leading blanks of the current line.
integer proc Indentation()
    integer n = 0
    while n < CurrLineLen() and CurrChar(n + 1) == Asc(' ')
        n = n + 1
    endwhile
    return(n)
end Indentation

// A text made of n copies of one character.
string proc Repeated(string ch, integer n)
    string out[255] = ""
    do n times
        out = out + ch
    enddo
    return(out)
end Repeated

// ---------------------------------------------------------------------------
// Line commands

// Comments the marked lines, or the current line when nothing is marked.
public proc CommentLines()
    integer first, last, line
    if isBlockMarked()
        first = Query(BlockBegLine)
        last = Query(BlockEndLine)
    else
        first = CurrLine()
        last = first
    endif
    PushPosition()
    for line = first to last
        GotoLine(line)
        if not StartsWith(TrimmedLine(line), comment_leader)
            BegLine()
            InsertText(comment_leader)
        endif
    endfor
    PopPosition()
    Message('Commented ', last - first + 1, ' line(s)')
end CommentLines

// Removes the comment leader from the current line.
public proc UncommentLine()
    integer at = Pos(comment_leader, GetText(1, CurrLineLen()))
    if at > 0
        GotoColumn(at)
        DelChar(Length(comment_leader))
    else
        Warn('No comment on line ', CurrLine())
    endif
end UncommentLine

// Sorts the marked lines, ascending or descending as the user chooses.
public proc SortLines()
    if not isBlockMarked()
        Warn('Mark the lines to sort first')
        return()
    endif
    case YesNo('Descending order?')
        when 1
            Sort(_DESCENDING_)
        when 2
            Sort()
        otherwise
            Message('Sort cancelled')
    endcase
end SortLines

// Moves the current line up or down by one.
public proc MoveLineDown()
    if CurrLine() < NumLines()
        DupLine()
        Up()
        DelLine()
        Down()
    endif
end MoveLineDown

// Joins the next n lines to the current one, with one blank between them.
public proc JoinLines()
    string answer[10] = "2"
    integer count
    if not Ask('Lines to join:', answer)
        return()
    endif
    count = Val(answer)
    if count < 1 or count > 100
        Warn('Give a number from 1 to 100')
        return()
    endif
    do count times
        EndLine()
        JoinLine()
    enddo
end JoinLines

// Indents the current line to the next tab stop.
public proc IndentToTab()
    integer want = (Indentation() / TAB_STOP + 1) * TAB_STOP
    BegLine()
    InsertText(Repeated(' ', want - Indentation()))
end IndentToTab

// ---------------------------------------------------------------------------
// Searching

// Asks for a text and counts how often it occurs in the buffer.
public proc CountMatches()
    integer found = 0
    if not Ask('Count occurrences of:', last_search) or Length(last_search) == 0
        return()
    endif
    PushPosition()
    BegFile()
    while Find(last_search, 'i')
        found = found + 1
        Right()
    endwhile
    PopPosition()
    Message(Format(found:5, ' match(es) of "', last_search, '"'))
end CountMatches

// Replaces tabs by blanks on every line of the buffer.
public proc ExpandAllTabs()
    string text[255]
    PushPosition()
    BegFile()
    repeat
        text = GetText(1, CurrLineLen())
        if Pos(chr(9), text) > 0
            ExpandTabsToSpaces()
        endif
    until not Down()
    PopPosition()
end ExpandAllTabs

// ---------------------------------------------------------------------------
// Files and buffers

// Opens the file named under the cursor, relative to the current file.
public proc OpenFileAtCursor()
    string name[255] = GetWord()
    string dir[255] = SplitPath(CurrFilename(), _DRIVE_ | _PATH_)
    if Length(name) == 0
        Warn('No file name at the cursor')
    elseif FileExists(dir + name)
        EditFile(dir + name)
    elseif FileExists(name)
        EditFile(name)
    else
        Warn('Cannot find ', name)
    endif
end OpenFileAtCursor

// Lists the open files into a scratch buffer.
public proc ListFiles()
    integer start = GetBufferId()
    integer scratch = CreateTempBuffer()
    integer n = NumFiles()
    string name[255]
    if scratch == 0
        Warn('Cannot create a buffer')
        return()
    endif
    GotoBufferId(start)
    loop
        name = CurrFilename()
        GotoBufferId(scratch)
        AddLine(Format(n:3, '  ', name))
        GotoBufferId(start)
        n = n - 1
        if n <= 0
            break
        endif
        NextFile()
        start = GetBufferId()
    endloop
    GotoBufferId(scratch)
    BegFile()
end ListFiles

// Saves the file with a time stamp in its name.
public proc SaveStamped()
    string stamp[40] = GetDateStr() + '-' + GetTimeStr()
    stamp = StrReplace(':', stamp, '', '')
    stamp = StrReplace('/', stamp, '', '')
    if SaveAs(SplitPath(CurrFilename(), _DRIVE_ | _PATH_ | _NAME_) + '.' + stamp)
        Message('Saved a copy stamped ', stamp)
    endif
end SaveStamped

// ---------------------------------------------------------------------------
// Keys

// Shows the name of the next key pressed.
public proc WhichKey()
    integer key
    Message('Press a key...')
    key = GetKey()
    if key == <Escape>
        Message('Escape')
    else
        Message('That was ', keyname(key), ' (', key:6:'0', ')')
    endif
end WhichKey

// Toggles insert mode and says which mode is on.
public proc InsertMode()
    Toggle(Insert)
    Message(iif(Query(Insert), 'Insert', 'Overwrite'), ' mode')
end InsertMode

proc WhenLoaded()
    times_run = times_run + 1
    if times_run == 1
        Message('editing helpers loaded (', MAX_COMMENT_WIDTH, ' columns)')
    endif
end WhenLoaded

// statements.s: a tour of the language. Every statement, every kind of
// declaration, procedures with parameters and results calling each other
// (also before they are defined). It compiles without a single diagnostic:
// every name is used, every variable is read after it is written.
//
//     xq32 examples/statements.s

// ---- Declarations at the top level --------------------------------------

constant Red, Green = 5, Blue          // 1, 5, 6
constant Space = ' '                   // the character code 32
constant Limit = 10, AfterLimit        // 10, 11

integer counter, total = 100, steps = Limit * 2
string title[] = "Statements"          // the maximum length is the text's, 10
string buffer[80] = "start"
string empty[20]

register regs

// Procedures that are called before their definition.
forward integer proc Factorial(integer n)
forward string proc Repeated(string text, integer count)
forward proc Report(string label, integer value)

// ---- Procedures ----------------------------------------------------------

// if / elseif / else
string proc Colour(integer c)
    string name[10]
    if c == Red
        name = 'red'
    elseif c == Green
        name = 'green'
    elseif c == Blue
        name = 'blue'
    else
        name = 'unknown'
    endif
    return(name)
end Colour

// while, with continue
integer proc SumOfOdd(integer limit)
    integer i = 0
    integer sum = 0
    while i < limit
        i = i + 1
        if i mod 2 == 0
            continue
        endif
        sum = sum + i
    endwhile
    Report('odd numbers', sum)     // defined further down
    return(sum)
end SumOfOdd

// repeat ... until
integer proc Digits(integer value)
    integer count = 0
    repeat
        count = count + 1
        value = value / 10
    until value == 0
    return(count)
end Digits

// loop with break
integer proc FirstPower(integer above)
    integer p = 1
    loop
        if p > above
            break
        endif
        p = p * 2
    endloop
    return(p)
end FirstPower

// for ... to, downto, by
integer proc Series(integer n)
    integer i
    integer s = 0
    for i = 1 to n
        s = s + i
    endfor
    for i = n downto 1
        s = s - 1
    endfor
    for i = 0 to 20 by 5
        s = s + i
    endfor
    for i = 20 downto 0 by 4
        s = s - i
    endfor
    return(s + Factorial(3))       // defined further down
end Series

// do ... times
string proc Repeated(string text, integer count)
    string result[255] = ''
    do count times
        result = result + text
    enddo
    return(result)
end Repeated

// case with single values, lists and ranges, on integers and strings
string proc Classify(integer n)
    string kind[20]
    case n
        when 0
            kind = 'zero'
        when 1, 2, 3
            kind = 'small'
        when 4 .. 9
            kind = 'medium'
        when 10 .. 99, 1000
            kind = 'large'
        otherwise
            kind = 'huge'
    endcase
    return(kind)
end Classify

integer proc Weekday(string name)
    case name
        when 'monday', 'tuesday'
            return(1)
        when 'saturday' .. 'sunday'
            return(3)
    endcase
    return(2)
end Weekday

// goto, forward and backward
integer proc Countdown(integer from)
    integer n = from
again:
    if n <= 0
        goto done
    endif
    n = n - 1
    goto again
done:
    return(n)
end Countdown

// recursion and a call of a procedure defined further down
integer proc Factorial(integer n)
    if n <= 1
        return(1)
    endif
    return(n * Factorial(n - 1))
end Factorial

// var parameters
proc Swap(var integer a, var integer b)
    integer t = a
    a = b
    b = t
end Swap

proc Append(var string target, string tail)
    target = target + tail
end Append

// strings: indexing, sub-strings, length, comparisons
integer proc StringWork(string s)
    string part[40]
    integer n = length(s)
    part = s[1:2]
    if part == 'ab' and n > 2
        part = s[2..3] + s[n]
    endif
    if part < 'zz' or part <> s
        n = n + Pos('bc', part)
    endif
    return(n + asc(s) + length(part))
end StringWork

// expressions: iif, in, min, max, abs, the bit operators, chr
integer proc Expressions(integer x)
    integer y = iif(x > 0, x, -x)
    if y in 1 .. 3, 7, 9
        y = y + 100
    endif
    y = min(y, 500) + max(x, 2) + abs(x)
    y = (y & 0xFF) | (y ^ 3) + (y shl 2) + (y shr 1) + ~y
    if chr(65) == 'A' and not (y == 0)
        y = y + 1
    endif
    return(y)
end Expressions

// the register variable's members
integer proc Registers()
    regs.ax = 1
    regs.bx = regs.ax + 2
    return(regs.bx)
end Registers

// local declarations of every kind
integer proc Locals()
    constant Local = 3
#define Twice 2
    integer a = Local, b
    string s[10], t[10] = 'x'
    register r
    b = a + Local * Twice
    s = t + 'y'
    r.cx = b
    return(r.cx + length(s))
end Locals

// halt and a procedure without result
proc Stop(integer code)
    if code <> 0
        Message('stopping')
        halt
    endif
    return()
end Stop

proc Report(string label, integer value)
    AddLine(label + ': ' + Str(value))
end Report

// ---- Entry points --------------------------------------------------------

proc Main()
    integer x = 3, y = 4
    string text[255]

    counter = 0
    Report(title, total + steps)
    Report(Colour(Blue), Red + Green)
    Report('odd sum', SumOfOdd(10))
    Report('digits', Digits(12345))
    Report('power', FirstPower(100))
    Report('series', Series(5))
    Report('factorial', Factorial(6))
    Report('weekday', Weekday('sunday'))
    Report('countdown', Countdown(3))
    Report('strings', StringWork('abcdef'))
    Report('expressions', Expressions(-7))
    Report('registers', Registers())
    Report('locals', Locals())

    Swap(x, y)
    Report('swapped', x * 10 + y)

    text = Repeated('ab', 3)
    Append(text, Classify(42))
    Append(buffer, empty)
    AddLine(text + buffer)

    while counter < AfterLimit
        counter = counter + 1
    endwhile
    if counter == AfterLimit and Space == 32
        Stop(0)
    endif
end Main

proc WhenLoaded()
    Message('loaded')
end

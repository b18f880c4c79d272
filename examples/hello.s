// hello.s: the smallest useful macro. Compile it with
//     xq32 examples/hello.s
// and the editor runs Main when the macro is loaded.

string greeting[] = "Hello from PMX"

proc Main()
    AddLine(greeting)
    AddLine('The current line is ' + Str(CurrLine()))
    Message('hi')
end Main

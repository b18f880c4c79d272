// Compiler directives: #include, #define, conditional compilation, messages
// and warning switches. They act at once, token by token; there is no
// separate text pass.
#pragma once

#include <string>

#include "source/token.h"

namespace xq32 {

struct Compiler;

// Called with "#" as the current token; leaves the first token after the
// directive current.
void directive(Compiler& c);

// The file operand of #include, #ifexist and #ifnexist: a string, or
// "[" string "]" meaning the string beside the main source. Leaves the
// string (or the "]") as the current token; the string token is copied to
// *stringToken when given.
std::string fileOperand(Compiler& c, Token* stringToken = nullptr);
// The same file-name syntax starting at the current token. When the string
// is missing: fatal 322 "filename expected" if `required`, else an empty
// name and `found` false (a "[" has then been read past).
std::string fileNameOperand(Compiler& c, bool required, bool& found, Token* stringToken = nullptr);

} // namespace xq32

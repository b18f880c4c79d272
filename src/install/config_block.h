// `config` blocks: constant values for the editor's settings.
#pragma once

namespace xq32 {

struct Compiler;

// config { assignment | constant declaration | directive } endconfig
// Called with `config` as the current token; leaves the token after
// `endconfig` current.
void configBlock(Compiler& c);

} // namespace xq32

// Calls of built-in commands, user procedures, menus and external routines.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "builtins/catalogue.h"

namespace xq32 {

struct Compiler;
struct Symbol;

// At the command's name; returns the result type.
int compileBuiltinCall(Compiler& c, const BuiltinCommand& command);
// At the name of a procedure or menu; returns the result type.
int compileUserCall(Compiler& c, Symbol& symbol);
// The argument compiler shared by both kinds of call; starts at the first
// argument (after "(") and stops at the closing ")", which it leaves current.
// Nothing happens for an empty signature.
void compileArguments(Compiler& c, std::string_view commandName, int omittable,
                      std::span<const ParamEntry> signature);
// What an address argument refers to.
enum class AddressKind : uint8_t {
    None,
    Function,
    Menu,
    MenuIntegerPtr,
    CmdMapPtr,
    KeyDefPtr,
    DataDefPtr,
    HelpDefPtr,
};

// An address reference to a routine or definition (LDLITINT + address fixup).
// Returns true when the address does not fit a signed 16-bit operand and
// the kind is one that is reported for it (internal error 347; only shown,
// not fatal, while errors are demoted).
bool emitAddressArgument(Compiler& c, Symbol& symbol, AddressKind kind);

// The formatted item list of Format, Message, Warn, Write and WriteLine,
// after "(" and up to the closing ")", which it leaves current.
void compileFormattedList(Compiler& c, const BuiltinCommand& command);

} // namespace xq32

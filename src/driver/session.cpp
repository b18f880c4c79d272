#include "driver/session.h"

#include "builtins/catalogue.h"
#include "builtins/editor_variables.h"
#include "decl/declarations.h"
#include "decl/procedures.h"
#include "diag/format.h"
#include "expr/compiler.h"
#include "expr/preprocessor.h"
#include "output/debug_info.h"
#include "output/image.h"
#include "output/macro_file.h"
#include "output/map_file.h"
#include "platform/platform.h"
#include "source/expect.h"
#include "source/names.h"

namespace xq32 {

void initialiseSession(Compiler& c) {
    enterPredefinedSymbols(c.syms);
    c.syms.builtinIndex = builtinIndex();
    c.syms.variableIndex = editorVariableIndex();
}

namespace {

// "$" lines: the character right after the "$" is dropped and the rest of
// the line is kept verbatim.
void dollarLine(Compiler& c) {
    FileSlot& f = *c.files.current;
    int ch = f.current;
    if (ch != kCharEof && ch != '\r' && ch != '\n') nextCharacter(c.files);
    readRestOfLine(c.lex);
    const std::string& text = c.lex.token.text;
    if (!c.dollar.seenFirst) {
        c.dollar.seenFirst = true;
        c.dollar.first = text.substr(0, 256);
    } else {
        c.dollar.later.push_back(text);
    }
    nextToken(c.lex);
}

void topLevelLoop(Compiler& c) {
    c.diag.console.lineOpen = true;
    nextToken(c.lex);
    c.diag.console.writeContinuing("Compiling...");
    do {
        switch (c.lex.token.kind) {
        case TK_DOLLAR: dollarLine(c); break;
        case TK_PROC: procedureHeader(c, T_NONE); break;
        case TK_FORWARD: forwardDeclaration(c); break;
        case TK_PUBLIC: publicDeclaration(c, false); break;
        case TK_PROTECTED: publicDeclaration(c, true); break;
        case TK_INTEGER: declareIntegers(c, true); break;
        case TK_STRING: declareStrings(c, true); break;
        case TK_CONSTANT: declareConstants(c); break;
        case TK_REGISTER: declareRegister(c); break;
        case TK_HASH: directive(c); break;
        default: syntaxError(c.lex);
        }
    } while (!(c.files.sourceDepth == 0 && c.lex.token.kind == TK_EOF));
}

// After the compile pass, in this order: the tables that need the whole
// source, the global use checks and the fixups, then the writers.
void postPass(Compiler& c) {
    std::vector<uint8_t> publicTable = buildPublicTable(c);
    setMapTotal(c.map, MapKind::Publics, static_cast<int>(publicTable.size()));
    // The key area: so far only the empty table of global key assignments
    // and the table count.
    addMapItem(c.map, MapKind::KeyDef, "unnamed", 10, 0);
    checkScope(c.syms, true);
    resolveAddresses(c.code);
    // (key names shown in menus)
    CompiledImage image = buildImage(c, std::move(publicTable));
    if (c.opt.cOutput) {
        // (C source and header)
        if (c.files.systemMode != 0 && c.opt.debugInfo) {
            deriveName(c.macroName, c.sourceName, ".mac", true);
            image.macroName = c.macroName;
            writeDebugInfoFile(c.files, image, c.macroFileOpened);
        }
    }
    if (c.mapSlot >= 0)
        writeMapFile(c.files, c.mapSlot, c.map, image.sourceName, c.files.systemMode != 0);
    if (c.opt.cOutput || c.diag.errors != 0) return;
    if (c.opt.burnIn) return; // (burn-in into the editor or the separate files)
    writeMacroFile(c.files, image, c.macroFileOpened);
}

const char* defaultSourceExtension(const Compiler& c) {
    if (c.opt.burnIn) return ".ui";
    if (c.opt.keepSystemMode) return ".si";
    return ".s";
}

// The options that the lower layers keep in their own parts.
void applyOptions(Compiler& c) {
    c.files.keepSystemMode = c.opt.keepSystemMode;
    c.files.debug.enabled = c.opt.debugInfo;
    c.syms.debug.enabled = c.opt.debugInfo;
    c.code.debugLines.enabled = c.opt.debugInfo;
    c.map.enabled = c.opt.mapFile;
}

} // namespace

void compileSession(Compiler& c) {
    applyOptions(c);
    if (c.opt.burnIn) setUiMacro(c.syms, 1);
    deriveName(c.sourceName, c.sourceName, defaultSourceExtension(c), false);
    openSource(c.lex, nullptr, c.sourceName);
    c.sourceOpened = true;
    c.diag.console.writeContinuing("");
    c.diag.console.endLine();
    showFile(c.diag, 0);
    allocateCodeBuffer(c.code);
    deriveName(c.macroName, c.sourceName, c.opt.cOutput ? ".c" : ".mac", true);
    if (c.opt.cOutput) deriveName(c.headerName, c.sourceName, ".h", true);
    deriveName(c.mapName, c.sourceName, ".map", false);
    if (c.opt.mapFile) c.mapSlot = createMapFile(c.files, c.mapName);

    topLevelLoop(c);
    if (c.conditionalDepth != 0) fatalHere(c.diag, "Unmatched #if/#endif directives", 323);
    postPass(c);
}

} // namespace xq32

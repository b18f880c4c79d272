#include "driver/session.h"

#include "decl/declarations.h"
#include "decl/procedures.h"
#include "diag/format.h"
#include "driver/compiler.h"
#include "driver/names.h"
#include "platform/platform.h"
#include "source/preprocessor.h"

namespace xq32 {

Compiler::Compiler() : keywords(makeKeywordDictionary()) {}

void initialiseSession(Compiler& c) {
    enterPredefinedSymbols(c);
    buildCatalogueIndexes(c);
}

namespace {

// "$" lines: the character right after the "$" is dropped and the rest of
// the line is kept verbatim.
void dollarLine(Compiler& c) {
    FileSlot& f = *c.files.current;
    int ch = f.current;
    if (ch != kCharEof && ch != '\r' && ch != '\n') nextCharacter(c, c.files);
    readRestOfLine(c);
    const std::string& text = c.lex.token.text;
    if (!c.dollar.seenFirst) {
        c.dollar.seenFirst = true;
        c.dollar.first = text.substr(0, 256);
    } else {
        c.dollar.later.push_back(text);
    }
    nextToken(c);
}

void topLevelLoop(Compiler& c) {
    c.console.lineOpen = true;
    nextToken(c);
    if (c.opt.mapFile) writeMapHeading(c);
    c.console.writeContinuing("Compiling...");
    do {
        c.declarationKind = DK_NONE;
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
        default: syntaxError(c);
        }
    } while (!(c.files.sourceDepth == 0 && c.lex.token.kind == TK_EOF));
}

// After the compile pass, in this order: the tables that need the whole
// source, the global use checks and the fixups, then the writers.
void postPass(Compiler& c) {
    c.declarationKind = DK_NONE;
    buildPublicTable(c);
    setMapTotal(c, MK_PUBLICS, static_cast<int>(c.output.publicTable.size()));
    // The key area: so far only the empty table of global key assignments
    // and the table count.
    addMapItem(c, MK_KEYDEF, "unnamed", 10, 0);
    checkScope(c, true);
    resolveAddresses(c);
    // (key names shown in menus)
    if (c.map.slot >= 0) c.files.slots[static_cast<size_t>(c.map.slot)].deleteOnClose = false;
    if (c.opt.cOutput) {
        // (C source and header)
        if (c.systemMode != 0 && c.opt.debugInfo) writeDebugInfoFile(c);
    }
    if (c.opt.mapFile) writeMapSummary(c);
    if (c.opt.cOutput || c.diag.errors != 0) return;
    if (c.opt.burnIn) return; // (burn-in into the editor or the separate files)
    writeMacroFile(c);
}

const char* defaultSourceExtension(const Compiler& c) {
    if (c.opt.burnIn) return ".ui";
    if (c.opt.keepSystemMode) return ".si";
    return ".s";
}

} // namespace

void compileSession(Compiler& c) {
    if (c.opt.burnIn) setUiMacro(c, 1);
    deriveName(c.sourceName, c.sourceName, defaultSourceExtension(c), false);
    requireNameFits(c, c.sourceName);
    openSource(c, 0, 0, -1, c.sourceName);
    c.sourceOpened = true;
    c.console.writeContinuing("");
    c.console.endLine();
    showFile(c, 0);
    allocateCodeBuffer(c);
    deriveName(c.macroName, c.sourceName, c.opt.cOutput ? ".c" : ".mac", true);
    if (c.opt.cOutput) deriveName(c.headerName, c.sourceName, ".h", true);
    deriveName(c.mapName, c.sourceName, ".map", false);
    requireNameFits(c, c.macroName);
    requireNameFits(c, c.headerName);
    if (c.opt.mapFile) requireNameFits(c, c.mapName);
    checkOutputNames(c);
    if (c.opt.mapFile) createMapFile(c);

    topLevelLoop(c);
    if (c.conditionalDepth != 0) fatalHere(c, "Unmatched #if/#endif directives", 323);
    postPass(c);
}

} // namespace xq32

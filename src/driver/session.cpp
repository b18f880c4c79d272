#include "driver/session.h"

#include "builtins/catalogue.h"
#include "builtins/editor_variables.h"
#include "decl/declarations.h"
#include "decl/external.h"
#include "decl/procedures.h"
#include "diag/format.h"
#include "expr/compiler.h"
#include "expr/preprocessor.h"
#include "output/c_source.h"
#include "output/debug_info.h"
#include "output/help_data.h"
#include "output/image.h"
#include "output/macro_file.h"
#include "output/map_file.h"
#include "output/packed_text.h"
#include "platform/platform.h"
#include "source/expect.h"
#include "source/names.h"

namespace xq32 {

void initialiseSession(Compiler& c) {
    enterPredefinedSymbols(c.syms);
    c.syms.builtinIndex = buildCatalogueIndex(builtinCatalogue());
    c.syms.variableIndex = buildCatalogueIndex(editorVariables());
}

namespace {

// "$" lines: the character right after the "$" is dropped and the rest of
// the line is kept verbatim. The first line keeps at most 256 bytes, a later
// one at most 255 (the packed form records its length in one byte): a
// longer line is cut, with warning 105 at the "$".
void dollarLine(Compiler& c) {
    const SourcePosition at = c.lex.here();
    FileSlot& f = *c.files.current;
    int ch = f.current;
    if (ch != kCharEof && ch != '\r' && ch != '\n') nextCharacter(c.files);
    readRestOfLine(c.lex);
    std::string text = c.lex.token.text;
    const size_t limit = c.dollar.seenFirst ? kPackedLineLimit : kDollarFirstLimit;
    if (text.size() > limit) {
        text.resize(limit);
        reportAt(c.diag, at, "String truncated", 105);
    }
    if (!c.dollar.seenFirst) {
        c.dollar.seenFirst = true;
        c.dollar.first = std::move(text);
    } else {
        c.dollar.later.push_back(std::move(text));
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
        case TK_HELPDEF: compileHelpDefinition(c); break;
        case TK_DATADEF: compileDataDefinition(c); break;
        case TK_DLL: compileDllBlock(c); break;
        case TK_BINARY: compileBinaryBlock(c); break;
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
    // C output, like the macro file, only from a compilation without errors.
    if (c.opt.cOutput && c.diag.errors == 0) {
        writeCSource(c.files, image, c.macroFileOpened);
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

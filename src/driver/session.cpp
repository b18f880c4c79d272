#include "driver/session.h"

#include "builtins/catalogue.h"
#include "builtins/editor_variables.h"
#include "decl/declarations.h"
#include "decl/external.h"
#include "decl/procedures.h"
#include "diag/format.h"
#include "expr/compiler.h"
#include "expr/preprocessor.h"
#include "install/burn_in.h"
#include "install/config_block.h"
#include "keys/command_maps.h"
#include "keys/key_definitions.h"
#include "menus/menus.h"
#include "output/c_source.h"
#include "output/debug_info.h"
#include "output/help_data.h"
#include "output/image.h"
#include "output/key_area.h"
#include "output/macro_file.h"
#include "output/map_file.h"
#include "output/packed_text.h"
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
// the line is kept verbatim. The first line keeps at most 256 bytes, a later
// one at most 255 (the packed form records its length in one byte): a
// longer line is cut, with warning 105 at the "$".
void dollarLine(Compiler& c) {
    const SourcePosition at = c.lex.here();
    FileSlot& f = *c.files.current;
    int ch = f.current;
    if (ch != kCharEof && ch != '\r' && ch != '\n') nextCharacter(c.files);
    readRestOfLine(c.lex);
    std::string text(c.lex.token.text);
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
        case TK_CONFIG: configBlock(c); break;
        case TK_HASH: directive(c); break;
        case TK_HELPDEF: compileHelpDefinition(c); break;
        case TK_DATADEF: compileDataDefinition(c); break;
        case TK_DLL: compileDllBlock(c); break;
        case TK_BINARY: compileBinaryBlock(c); break;
        case TK_KEY: keyAssignment(c); break;
        case TK_KEYDEF: keyDefinition(c); break;
        case TK_MENU:
        case TK_MENUBAR: compileMenu(c); break;
        case TK_CMDMAP: commandMap(c); break;
        default: syntaxError(c.lex);
        }
    } while (!(c.files.sourceDepth == 0 && c.lex.token.kind == TK_EOF));
}

// The outputs this run may write, refused (fatal 344) before anything is
// written when one is the source itself or another output; the file table
// keeps them to refuse an include that is one of them.
void registerOutputs(Compiler& c) {
    std::vector<std::string> outputs;
    if (!c.macroName.empty()) outputs.push_back(c.macroName);
    if (c.opt.cOutput && !c.headerName.empty()) outputs.push_back(c.headerName);
    if (c.opt.mapFile && !c.mapName.empty()) outputs.push_back(c.mapName);
    for (size_t i = 0; i < outputs.size(); ++i) {
        if (platform::sameFile(outputs[i], c.sourceName))
            reportPlain(c.diag, replacesInputMessage(outputs[i]), 344);
        for (size_t j = 0; j < i; ++j)
            if (platform::sameFile(outputs[i], outputs[j]))
                reportPlain(c.diag,
                            format("Output '%s' would replace another output", {outputs[i]}), 344);
    }
    c.files.outputs.clear();
    for (std::string& name : outputs) {
        std::optional<platform::FileId> id = platform::fileIdOf(name);
        c.files.outputs.push_back(FileTable::Output{std::move(name), id});
    }
}

// After the compile pass, in this order: the tables that need the whole
// source, the global use checks and the fixups, then the writers.
void postPass(Compiler& c) {
    std::vector<uint8_t> publicTable = buildPublicTable(c);
    setMapTotal(c.map, MapKind::Publics, static_cast<int>(publicTable.size()));
    layOutKeyArea(c);
    checkScope(c.syms, true);
    resolveAddresses(c.code);
    appendMenuKeyNames(c);
    if (c.inMemory) {
        if (c.diag.errors == 0 && c.image != nullptr)
            *c.image = macroFileBytes(buildImage(c, std::move(publicTable)));
        return;
    }
    // C output, like the macro file, only from a compilation without errors.
    if (c.opt.cOutput && c.diag.errors == 0) {
        const CompiledImage image = buildImage(c, publicTable);
        writeCSource(c.files, image, c.macroFileOpened);
        if (c.files.systemMode != 0 && c.opt.debugInfo) {
            // A macro file that holds only the debugger information.
            deriveName(c.macroName, c.sourceName, ".mac", true);
            requireNameFits(c.diag, c.macroName);
            registerOutputs(c);
            const int slot = createOutputFile(c.files, c.macroName, c.macroFileOpened);
            if (slot >= 0) writeOutputFile(c.files, slot, image.debugBlock);
        }
    }
    if (c.mapSlot >= 0)
        writeMapFile(c.files, c.mapSlot, c.map, fileName(c.files, 0), c.files.systemMode != 0);
    if (c.opt.cOutput || c.diag.errors != 0) return;
    if (c.opt.burnIn) {
        installInterface(c.files, buildImage(c, std::move(publicTable)),
                         {c.editorName, c.opt.writeToDisk, c.opt.noPrompt, c.opt.altConfig});
        return;
    }
    if (c.files.sourceDepth != 0) internalError(c.diag, "Too many files");
    const int slot = createOutputFile(c.files, c.macroName, c.macroFileOpened);
    if (slot < 0) return;
    // The image is assembled once its file exists: a run that fails while
    // building it leaves no partial file, and the old one as it was.
    writeMacroFile(c.files, slot, buildImage(c, std::move(publicTable)));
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
    requireNameFits(c.diag, c.sourceName);
    openSource(c.lex, nullptr, c.sourceName);
    c.sourceOpened = true;
    c.diag.console.writeContinuing("");
    c.diag.console.endLine();
    showFile(c.diag, 0);
    allocateCodeBuffer(c.code);
    deriveName(c.macroName, c.sourceName, c.opt.cOutput ? ".c" : ".mac", true);
    if (c.opt.cOutput) deriveName(c.headerName, c.sourceName, ".h", true);
    if (c.opt.mapFile) deriveName(c.mapName, c.sourceName, ".map", false);
    requireNameFits(c.diag, c.macroName);
    requireNameFits(c.diag, c.headerName);
    if (c.opt.mapFile) requireNameFits(c.diag, c.mapName);
    if (!c.inMemory) {
        registerOutputs(c);
        if (c.opt.mapFile) c.mapSlot = createMapFile(c.files, c.mapName);
    }

    topLevelLoop(c);
    if (c.conditionalDepth != 0) fatalHere(c.diag, "Unmatched #if/#endif directives", 323);
    postPass(c);
}

} // namespace xq32

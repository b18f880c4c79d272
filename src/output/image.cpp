#include "output/image.h"

#include <algorithm>

#include "diag/format.h"
#include "expr/compiler.h"
#include "output/byte_writer.h"
#include "output/debug_info.h"
#include "output/packed_text.h"
#include "platform/platform.h"
#include "source/names.h"
#include "symtab/predefined.h"

namespace xq32 {

namespace {

// The public table's global symbols in ascending name order: an in-order
// walk of the tree, without recursion (a tree built from sorted names is a
// list as deep as it is long).
template <class Visit> void walkInOrder(Symbol* root, Visit visit) {
    std::vector<Symbol*> stack;
    Symbol* node = root;
    while (node || !stack.empty()) {
        while (node) {
            stack.push_back(node);
            node = node->left;
        }
        node = stack.back();
        stack.pop_back();
        visit(*node);
        node = node->right;
    }
}

// One entry; nothing under C output. The fatal error 315 ends the run when
// the table would reach 8000 bytes.
void addPublic(Compiler& c, ByteWriter& table, int& count, int kind, int offset,
               std::string_view name) {
    if (c.opt.cOutput) return;
    if (name.size() > 255) name = name.substr(0, 255);
    if (table.size() + name.size() + 14 >= kPublicTableLimit)
        fatalHere(c.diag, "Too many publics", 315);
    table.put16(static_cast<uint32_t>(name.size() + 12));
    table.put16(static_cast<uint32_t>(offset));
    table.put8(static_cast<uint32_t>(kind));
    table.putZeros(8);
    table.put8(static_cast<uint32_t>(name.size()));
    table.putBytes(name);
    ++count;
}

// The later "$" lines packed into one PackedText block (empty when none).
std::vector<uint8_t> packedDollarText(const DollarText& dollar) {
    LineList lines;
    for (const std::string& line : dollar.later)
        lines.addLine(std::string_view(line).substr(0, kPackedLineLimit));
    return packLines(lines).bytes;
}

} // namespace

std::vector<uint8_t> buildPublicTable(Compiler& c) {
    ByteWriter table;
    table.putZeros(kPublicHeadSize);
    int count = 0;
    const Symbol* main = c.syms.specialRoutines[0];
    if (c.code.anyCode) {
        int offset = main && main->value >= 0 ? main->value : 0xFFFF;
        addPublic(c, table, count, PK_MAIN, offset, "++main++");
    }
    walkInOrder(c.syms.global.root, [&](const Symbol& s) {
        if ((s.flags & SF_PUBLIC) == 0 || &s == main) return;
        int kind = (s.flags & SF_PROTECTED) != 0 ? PK_PROTECTED : PK_PUBLIC;
        addPublic(c, table, count, kind, s.value, s.name);
    });
    table.patch16(0, static_cast<uint32_t>(table.size()));
    table.patch16(2, static_cast<uint32_t>(count));
    return table.take();
}

CompiledImage buildImage(const Compiler& c, std::vector<uint8_t> publicTable) {
    CompiledImage image;
    image.sourceName = std::string(fileName(c.files, 0));
    image.macroName = c.macroName;
    image.configForm = c.ui.configCompiled;

    // Entry points: a negative value is "not defined" (-1) or a forward
    // reference that never found its target.
    const uint8_t list = c.opt.burnIn ? kListUserInterface : kListOther;
    const std::array<int32_t, 4> entries = entryPoints(c.syms, list);
    for (size_t i = 0; i < entries.size(); ++i) {
        const uint32_t entry = entries[i] < 0 ? kNoEntry : static_cast<uint32_t>(entries[i]);
        image.header.entries[i] = entry;
        image.config.entries[i] = entry;
    }

    const std::span<const uint8_t> code = emittedCode(c.code);
    image.code.assign(code.begin(), code.end());
    image.keyArea = c.ui.keyArea;
    image.keyDefTables = c.ui.keyDefTables;
    image.publicTable = std::move(publicTable);
    const std::array<SectionEntry, 4> sections =
        sectionTable(image.keyArea.size(), image.publicTable.size(), image.code.size(), false);
    image.header.sections = sections;
    image.config.sections = sections;
    image.config.keyAssignments = c.ui.keyAssignments;
    image.config.promptKeys = c.ui.promptKeys;
    image.config.settings = c.ui.settings;
    // What an installation records of where the interface came from.
    if (c.opt.burnIn)
        image.config.interfacePath = interfaceSourcePath(
            image.sourceName, platform::homeDirectory(), c.opt.quiet && c.opt.noPrompt);

    image.headerName = c.headerName;
    for (const Symbol* s = c.syms.global.first; s; s = s->next) {
        const bool routine = s->cls == SC_PROC || s->cls == SC_MENU;
        if (routine && (s->flags & SF_PUBLIC) != 0 && (s->flags & SF_ROUTINE) == 0 &&
            s->value >= 0 && static_cast<size_t>(s->value) < image.code.size())
            image.publicRoutines.push_back(NamedOffset{s->name, s->value});
    }

    image.rawDollar = c.dollar.first.substr(0, kDollarFirstLimit);
    image.packedDollar = packedDollarText(c.dollar);
    if (c.opt.debugInfo) {
        ByteWriter block;
        appendDebugInfo(c, block);
        image.debugBlock = block.take();
    }
    return image;
}

} // namespace xq32

// Key assignments and `keydef` blocks. Each assignment compiles its body as
// a code block and enters its key, or its pair of keys, into the current
// key set with the value that the body gives; the key area is laid out from
// the sets after the compile pass.
#include "keys/key_definitions.h"

#include <cstring>
#include <string>
#include <vector>

#include "codegen/code_block.h"
#include "codegen/code_buffer.h"
#include "codegen/fixups.h"
#include "diag/diagnostics.h"
#include "diag/format.h"
#include "expr/compiler.h"
#include "expr/expressions.h"
#include "expr/preprocessor.h"
#include "expr/statements.h"
#include "source/expect.h"
#include "source/keywords.h"
#include "source/lexer.h"
#include "symtab/symbols.h"

namespace xq32 {

namespace {

constexpr const char* kDuplicateKey = "Duplicate key defined... ignored";

// The keys written before a body.
struct KeysRead {
    KeyCode first = kNoKey;
    KeyCode second = kNoKey;
    bool twoKeys = false;
    bool ok = true;
};

// The key of the key token just read (its text is the name between the
// brackets). An empty name, and a number or constant that gives the code
// of no key (FFFF), are refused like an unknown name: the body that follows
// would otherwise be dropped without a word.
KeyCode readOneKey(Compiler& c, KeysRead& keys) {
    readKeyName(c.lex);
    const int errors = c.diag.errors;
    const int32_t code = keyCode(c);
    if (code != kNoKey) return static_cast<KeyCode>(code);
    if (c.diag.errors == errors)
        reportHere(c.diag, format("unknown key <%s>", {shownKeyText(c.lex.token.text)}), 213);
    keys.ok = false;
    return kNoKey;
}

bool onLine(const Token& t, const SourcePosition& at) {
    return t.file == at.file && t.line == at.line;
}

bool opensKey(const Token& t) {
    return t.kind == TK_LT || t.kind == TK_LE;
}

// key [key]: the first key at `at`, a second one on the same line. Every
// further key on that line is error 216 (reported once) and spoils the
// assignment.
KeysRead readKeys(Compiler& c, const SourcePosition& at) {
    KeysRead keys;
    keys.first = readOneKey(c, keys);
    nextToken(c.lex);
    if (opensKey(c.lex.token) && onLine(c.lex.token, at)) {
        keys.twoKeys = true;
        keys.second = readOneKey(c, keys);
        nextToken(c.lex);
    }
    bool reported = false;
    while (opensKey(c.lex.token) && onLine(c.lex.token, at)) {
        if (!reported) reportHere(c.diag, "Too many keys in definition", 216);
        reported = true;
        keys.ok = false;
        readKeyName(c.lex);
        nextToken(c.lex);
    }
    return keys;
}

// Enters `key` into `list` with `value`: a new key is appended; a key that
// is there with the same value stays as it is; with another value the
// entry fails. Returns the key's index, or -1 on failure.
int enterKey(std::vector<KeyNode>& list, KeyCode key, int32_t value, int bodyLength) {
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].key != key) continue;
        return list[i].value == value ? static_cast<int>(i) : -1;
    }
    list.push_back(KeyNode{key, value, bodyLength, {}});
    return static_cast<int>(list.size()) - 1;
}

bool registerKeys(std::vector<KeyNode>& set, const KeysRead& keys, const BodyValue& body) {
    if (!keys.twoKeys) return enterKey(set, keys.first, body.value, body.length) >= 0;
    const int first = enterKey(set, keys.first, kSequenceKeyValue, 0);
    if (first < 0) return false;
    std::vector<KeyNode>& second = set[static_cast<size_t>(first)].second;
    return enterKey(second, keys.second, body.value, body.length) >= 0;
}

// A reference still waiting for its target at `origin` (a call of a
// procedure that is not compiled yet).
bool waitsForTarget(const CodeBuffer& code, int origin) {
    for (const Fixup& f : code.addresses.records)
        if (f.active && f.origin == origin) return true;
    return false;
}

bool sameCode(const CodeBuffer& code, int32_t a, int32_t b, int length) {
    const auto bytes = emittedCode(code);
    const auto inside = [&](int32_t at) {
        return at >= 0 && static_cast<size_t>(at) + static_cast<size_t>(length) <= bytes.size();
    };
    if (length <= 0 || !inside(a) || !inside(b)) return false;
    return std::memcmp(&bytes[static_cast<size_t>(a)], &bytes[static_cast<size_t>(b)],
                       static_cast<size_t>(length)) == 0;
}

} // namespace

// A two-byte body is a command and RET; a four-byte body starting with CALL
// is a call of a procedure and RET.
BodyValue bodyValue(Compiler& c, CodeBlock& block, int size) {
    const int start = block.start();
    if (size == 2 && byteAt(c.code, start) < OP_PUSH0) {
        const int32_t command = byteAt(c.code, start);
        block.abandon();
        return {command, 0};
    }
    if (size == 4 && byteAt(c.code, start) == OP_CALL && !waitsForTarget(c.code, start + 1)) {
        const int32_t target = byteAt(c.code, start + 1) | byteAt(c.code, start + 2) << 8;
        block.abandon();
        return {kCodeKeyValue + target, 0};
    }
    return {kCodeKeyValue + start, size};
}

// key [key] statements            (a string expression for the HelpLine key)
// Shape: [FRAME n] [body] RET, or no code at all when the body is one
// command or a call of a procedure compiled already (bodyValue).
void keyAssignment(Compiler& c) {
    const SourcePosition at = c.lex.here();
    CodeBlock block(c.code, BlockKind::KeyDef);
    KeysRead keys = readKeys(c, at);
    // The HelpLine key shows a text: its body is that text, and a key after
    // it is dropped.
    if (isHelpLineKey(keys.first)) keys.twoKeys = false;
    const bool helpLine = isHelpLineKey(keys.first) || (keys.twoKeys && isHelpLineKey(keys.second));
    if (helpLine) {
        Operand text;
        compileStringExpression(c, text);
    } else {
        compileStatements(c);
    }
    block.returnAtEnd();
    checkScope(c.syms, false); // the labels of the body
    const int size = block.finish();
    // The map's Proc total counts every body as compiled, RET included, even
    // one that is dropped again below.
    addMapTotal(c.map, MapKind::Proc, size);

    // A key that could not be read, or with nothing to run, is not entered,
    // and its body is not kept.
    if (!keys.ok || size <= 1) {
        block.abandon();
        return;
    }
    BodyValue body = bodyValue(c, block, size);
    std::vector<KeyNode>& set = c.ui.keySets[static_cast<size_t>(c.ui.currentKeySet)];
    if (!registerKeys(set, keys, body)) {
        reportAt(c.diag, at, kDuplicateKey, 106);
        if (body.length > 0) block.abandon();
    }
}

// keydef name { key assignment } end [name]
void keyDefinition(Compiler& c) {
    const SourcePosition at = c.lex.here();
    nextToken(c.lex);
    const std::string_view name = c.lex.token.text;
    Symbol& keyDef = *declareRoutineName(c.syms, T_NONE, SC_KEYDEF).symbol;
    if (keyDef.keyList < 0) {
        keyDef.keyList = static_cast<int>(c.ui.keySets.size());
        c.ui.keySets.emplace_back();
    }
    c.diag.console.progressDot();
    {
        const ScopedValue<int> current(c.ui.currentKeySet, keyDef.keyList);
        for (;;) {
            const int kind = c.lex.token.kind;
            if (kind == TK_KEY)
                keyAssignment(c);
            else if (kind == TK_HASH)
                directive(c);
            else
                break;
        }
    }
    if (c.lex.token.kind == TK_EOF) unexpectedEndIn(c.lex, "keydef", at.line, at.column);
    if (keywordText(c.lex.token.kind) == nullptr) syntaxError(c.lex);
    expectEnd(c.lex, name);
    keyDef.flags |= SF_DEFINED;
}

KeyPair findKeyForCode(const Compiler& c, const Symbol* keyDef, int bodyLength, int32_t value) {
    size_t index = 0;
    if (keyDef != nullptr) {
        if (keyDef->keyList < 0) return {};
        index = static_cast<size_t>(keyDef->keyList);
    }
    const auto runsIt = [&](const KeyNode& node) {
        if (bodyLength == 0) return node.value == value;
        return node.bodyLength == bodyLength &&
               sameCode(c.code, node.value - kCodeKeyValue, value - kCodeKeyValue, bodyLength);
    };
    for (const KeyNode& node : c.ui.keySets[index]) {
        for (const KeyNode& second : node.second)
            if (runsIt(second)) return {node.key, second.key};
        if (node.second.empty() && runsIt(node)) return {node.key, kNoKey};
    }
    return {};
}

} // namespace xq32

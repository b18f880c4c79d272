// The request for the disassembly of the procedure under the cursor and
// the read-only documents that show the answers. Kept free of the editor's
// API where it can be, so that the tests run it under plain Node.
'use strict';

// The language server's command and its one argument.
const COMMAND = 'xq32.disassemble';

function request(uri, position) {
    return {
        command: COMMAND,
        arguments: [{ uri, position: { line: position.line, character: position.character } }],
    };
}

// The title and text of the document that shows an answer, or null when the
// position was in no procedure (the server answers null).
function document(result, sourceName) {
    if (result === null || result === undefined) return null;
    if (typeof result.name !== 'string' || typeof result.text !== 'string') {
        throw new Error('unexpected answer of xq32.disassemble: ' + JSON.stringify(result));
    }
    const base = sourceName.replace(/^.*[\\/]/, '');
    return { title: `${result.name} (${base}).dis`, text: result.text };
}

// Read-only documents under their own URI scheme: the editor asks the
// provider for their text, and offers no way to change or save it.
const SCHEME = 'xq32-disassembly';

class Store {
    constructor() {
        this.texts = new Map();
        this.serial = 0;
    }
    // A new path for a document; every request gets its own, so that an
    // earlier answer stays open beside a later one.
    add(title, text) {
        this.serial += 1;
        const path = `/${this.serial}/${title}`;
        this.texts.set(path, text);
        return path;
    }
    text(path) {
        return this.texts.get(path) ?? '';
    }
    forget(path) {
        this.texts.delete(path);
    }
}

module.exports = { COMMAND, SCHEME, request, document, Store };

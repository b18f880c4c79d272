// The extension: the language client that starts the xq32 language server
// for PMX sources, the command that shows a procedure's disassembly, and
// completion from the compiler's word lists when no server runs.
'use strict';

const vscode = require('vscode');
const { LanguageClient, TransportKind, ExecuteCommandRequest } = require('vscode-languageclient/node');
const disassembly = require('./disassembly');
const completion = require('./completion');

let client;
let fallback;

function serverOptions() {
    const config = vscode.workspace.getConfiguration('xq32.server');
    const command = config.get('path') || 'xq32-lsp';
    const args = config.get('arguments') || [];
    return { command, args, transport: TransportKind.stdio };
}

function clientOptions() {
    return {
        documentSelector: [
            { scheme: 'file', language: 'pmx' },
            { scheme: 'untitled', language: 'pmx' },
        ],
        synchronize: {
            fileEvents: vscode.workspace.createFileSystemWatcher('**/*.{s,si,ui,S,SI,UI}'),
        },
    };
}

// Completion from the word lists, while the server is not running.
function startFallback() {
    if (fallback) return;
    const words = completion.load();
    fallback = vscode.languages.registerCompletionItemProvider(
        { language: 'pmx' },
        {
            provideCompletionItems(document, position) {
                const word = document.getWordRangeAtPosition(position) || new vscode.Range(position, position);
                const start = word.start.character > 0 ? word.start.translate(0, -1) : word.start;
                const before = document.getText(new vscode.Range(start, word.start));
                const range = before === '<' || before === '#' ? new vscode.Range(start, word.end) : word;
                return completion.select(words, before).map((w) => {
                    const fields = completion.item(w, vscode.CompletionItemKind);
                    const result = new vscode.CompletionItem(fields.label, fields.kind);
                    result.detail = fields.detail;
                    result.documentation = fields.documentation;
                    result.filterText = fields.filterText;
                    result.insertText = fields.insertText;
                    result.range = range;
                    return result;
                });
            },
        },
        '<', '#', '_'
    );
}

function stopFallback() {
    if (fallback) fallback.dispose();
    fallback = undefined;
}

async function startClient() {
    const options = serverOptions();
    client = new LanguageClient('xq32', 'PMX language server', options, clientOptions());
    try {
        await client.start();
        stopFallback();
    } catch (error) {
        client = undefined;
        startFallback();
        vscode.window.showWarningMessage(
            `The PMX language server "${options.command}" did not start (${error.message || error}). ` +
            'Highlighting and word completion still work; set "xq32.server.path" to the xq32-lsp program.'
        );
    }
}

async function stopClient() {
    if (!client) return;
    const running = client;
    client = undefined;
    await running.stop();
}

async function showDisassembly(store) {
    const editor = vscode.window.activeTextEditor;
    if (!editor || editor.document.languageId !== 'pmx') {
        vscode.window.showInformationMessage('Place the cursor in a procedure of a PMX source first.');
        return;
    }
    if (!client) {
        vscode.window.showWarningMessage('The PMX language server is not running.');
        return;
    }
    const params = disassembly.request(editor.document.uri.toString(), editor.selection.active);
    const result = await client.sendRequest(ExecuteCommandRequest.type, params);
    const shown = disassembly.document(result, editor.document.fileName);
    if (!shown) {
        vscode.window.showInformationMessage('The cursor is in no procedure.');
        return;
    }
    const uri = vscode.Uri.from({ scheme: disassembly.SCHEME, path: store.add(shown.title, shown.text) });
    const doc = await vscode.workspace.openTextDocument(uri);
    await vscode.window.showTextDocument(doc, { viewColumn: vscode.ViewColumn.Beside, preview: false });
}

async function activate(context) {
    const store = new disassembly.Store();
    context.subscriptions.push(
        vscode.workspace.registerTextDocumentContentProvider(disassembly.SCHEME, {
            provideTextDocumentContent: (uri) => store.text(uri.path),
        }),
        vscode.workspace.onDidCloseTextDocument((doc) => {
            if (doc.uri.scheme === disassembly.SCHEME) store.forget(doc.uri.path);
        }),
        vscode.commands.registerCommand('xq32.showDisassembly', () => showDisassembly(store)),
        vscode.commands.registerCommand('xq32.restartServer', async () => {
            await stopClient();
            await startClient();
        }),
        vscode.workspace.onDidChangeConfiguration(async (event) => {
            if (event.affectsConfiguration('xq32.server')) {
                await stopClient();
                await startClient();
            }
        }),
        { dispose: () => stopFallback() }
    );
    await startClient();
}

async function deactivate() {
    await stopClient();
}

module.exports = { activate, deactivate };

#!/usr/bin/env python3
"""A language server that answers only what the editor packages ask, in the
shape xq32-lsp answers it: initialize, diagnostics for every opened
document (one note on its second line), and the command xq32.disassemble
(a procedure for positions from the second line on, null above). Lets the
client side be tested before, and independently of, the real server."""

import json
import sys


def read():
    length = None
    while True:
        line = sys.stdin.buffer.readline()
        if not line:
            return None
        line = line.strip()
        if not line:
            break
        name, _, value = line.partition(b":")
        if name.lower() == b"content-length":
            length = int(value)
    return json.loads(sys.stdin.buffer.read(length))


def send(message):
    body = json.dumps(message).encode()
    sys.stdout.buffer.write(b"Content-Length: %d\r\n\r\n" % len(body) + body)
    sys.stdout.buffer.flush()


def main():
    while True:
        message = read()
        if message is None:
            return 1
        method = message.get("method")
        if method == "initialize":
            send({"jsonrpc": "2.0", "id": message["id"], "result": {
                "capabilities": {"textDocumentSync": 1,
                                 "executeCommandProvider": {"commands": ["xq32.disassemble"]}},
                "serverInfo": {"name": "stub"}}})
        elif method == "textDocument/didOpen":
            uri = message["params"]["textDocument"]["uri"]
            send({"jsonrpc": "2.0", "method": "textDocument/publishDiagnostics", "params": {
                "uri": uri, "diagnostics": [{
                    "range": {"start": {"line": 1, "character": 12},
                              "end": {"line": 1, "character": 17}},
                    "severity": 3, "code": "0001", "source": "xq32",
                    "message": "'spare' declared but never used"}]}})
        elif method == "workspace/executeCommand":
            params = message["params"]
            argument = params["arguments"][0]
            result = None
            if params["command"] == "xq32.disassemble" and argument["position"]["line"] >= 1:
                result = {"name": "Main", "text": "00000: 96 00 00        FRAME 0\n00003: 97              RET\n"}
            send({"jsonrpc": "2.0", "id": message["id"], "result": result})
        elif method == "shutdown":
            send({"jsonrpc": "2.0", "id": message["id"], "result": None})
        elif method == "exit":
            return 0
        elif "id" in message:
            send({"jsonrpc": "2.0", "id": message["id"], "result": None})


if __name__ == "__main__":
    sys.exit(main())

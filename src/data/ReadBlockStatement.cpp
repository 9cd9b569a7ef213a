/** @file ReadBlockStatement.cpp The statement loops and the block check shared by the readers of data files. */
#include "data/ReadBlockStatement.h"

#include "data/CLexer.h"
#include "data/CScriptReader.h"

#include <cstdio>

namespace {

/// The script error of a top-level reader, its message naming what stood there.
[[noreturn]] void TopLevelError(const CScriptReader& reader, const char* what, const char* fileKind)
{
    // A longer message is cut to 255 characters by snprintf, still terminated.
    char message[256];
    std::snprintf(message, sizeof(message), "%s in %s", what, fileKind);
    reader.ScriptError(message);
}

} // namespace

bool ReadBlockStatement(CScriptReader& reader, const char* endOfFileMessage)
{
    for (;;) {
        switch (reader.ReadStatement()) {
        case CScriptReader::kStatement:
            return true;
        case CScriptReader::kEndOfFile:
            if (endOfFileMessage == nullptr) {
                return false;
            }
            // ScriptError does not return, so the default case below is not entered from here.
            reader.ScriptError(endOfFileMessage);
        default:
            break;
        }
        // Reached after a block end and after a word without "=". The token is only peeked at,
        // because anything but "}" belongs to the next statement and must stay for ReadStatement.
        if (reader.GetLexer()->PeekToken().id == kTokenClose) {
            reader.GetLexer()->GetToken();
            return false;
        }
    }
}

bool ReadTopLevelStatement(CScriptReader& reader, const char* fileKind)
{
    switch (reader.ReadStatement()) {
    case CScriptReader::kStatement:
        return true;
    case CScriptReader::kEndOfFile:
        return false;
    case CScriptReader::kBlockEnd:
        reader.GetLexer()->GetToken();
        // For a province effect file the message reads: "}" without its "{" in ProvinceEffect
        // file.
        TopLevelError(reader, "\"}\" without its \"{\"", fileKind);
    default:
        TopLevelError(reader, "a word without \"=\"", fileKind);
    }
}

const CToken& RequireValue(const CScriptReader& reader, const char* message)
{
    // Tests the right side that ReadStatement has already read, so no token is taken here.
    if (reader.GetRhs().id == kTokenOpen) {
        reader.ScriptError(message);
    }
    return reader.GetRhs();
}

void RequireBlock(const CScriptReader& reader, const char* message)
{
    // When this passes, the "{" is already taken as the right side, which is where
    // ReadBlockStatement expects to start.
    if (reader.GetRhs().id != kTokenOpen) {
        reader.ScriptError(message);
    }
}

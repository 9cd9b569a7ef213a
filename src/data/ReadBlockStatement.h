/** @file ReadBlockStatement.h The statement loop and the block check shared by the readers of data blocks. */
#pragma once

class CScriptReader;

/// Moves to the next key = value statement of a block whose "{" the caller has taken:
/// true with the statement in the reader, false once the block's "}" is taken. A word
/// without "=" is dropped with the token after it. The end of the file inside the
/// block is a script error with the given message, so a cut file never loops.
bool ReadBlockStatement(CScriptReader& reader, const char* endOfFileMessage);

/// A key whose value must be a block, given a plain value instead, would read the rest
/// of the enclosing block (or file) as that block: the script error with the message.
void RequireBlock(const CScriptReader& reader, const char* message = "a block must follow");

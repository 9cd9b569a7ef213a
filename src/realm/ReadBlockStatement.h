/** @file ReadBlockStatement.h The statement loop shared by the blocks of attributes, estates and modifiers. */
#pragma once

class CScriptReader;

/// Moves to the next key = value statement of a block whose "{" the caller has taken:
/// true with the statement in the reader, false once the block's "}" is taken. A word
/// without "=" is dropped with the token after it. The end of the file inside the
/// block is a script error with the given message, so a cut file never loops.
bool ReadBlockStatement(CScriptReader& reader, const char* endOfFileMessage);

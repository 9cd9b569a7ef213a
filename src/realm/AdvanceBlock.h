/** @file AdvanceBlock.h The statement loop shared by the blocks of the advance file. */
#pragma once

class CScriptReader;

/// What the advance file's blocks say of a key they do not know.
inline constexpr const char* kUnknownInAdvanceFile = "unknown lhs in advance file";

/// Moves to the next statement of a block of the advance file: true with the statement
/// in the reader, false once the block's "}" is taken. A key without "=" is dropped
/// with the token after it; the end of the file inside a block is a script error.
bool NextAdvanceStatement(CScriptReader& reader);

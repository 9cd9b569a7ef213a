/** @file ReadBlockStatement.h The statement loops and the block check shared by the readers of data files. */
#pragma once

#include "data/CScriptReader.h"

/// Moves to the next key = value statement of a block whose "{" the caller has taken:
/// true with the statement in the reader, false once the block's "}" is taken. Every
/// block reader meets a word without "=" by this one rule: the word is dropped with the
/// token after it; then a "}" is taken and ends the block, and anything else is read as
/// the next statement. The end of the file inside the block is a script error with the
/// given message, so a cut file never loops; a reader whose blocks may end with the file
/// passes null, and the end of the file then ends the block.
bool ReadBlockStatement(CScriptReader& reader, const char* endOfFileMessage);

/// Moves to the next key = value statement at the top level of a data file: true with
/// the statement in the reader, false at the end of the file. A word without "=" or a
/// "}" that closes no block would end the reading and lose the rest of the file: each is
/// a script error naming the file kind ("ProvinceEffect file").
bool ReadTopLevelStatement(CScriptReader& reader, const char* fileKind);

/// A key whose value must be a block, given a plain value instead, would read the rest
/// of the enclosing block (or file) as that block: the script error with the message.
void RequireBlock(const CScriptReader& reader, const char* message = "a block must follow");

/// A key whose value must be a plain word, given a block instead, would carry out the
/// block's statements as the enclosing block's and end it at the block's "}": the
/// script error with the message. The number readers of CScriptReader refuse a block
/// with the default message themselves. The right side, once it is a value.
const CToken& RequireValue(const CScriptReader& reader, const char* message = kValueMustFollow);

/** @file ReadIdentity.h Reading an id from its text form, a block such as { type = 7 id = 12 }. */
#pragma once

#include "data/CTQID.h"

class CScriptReader;

/// Reads the statements of an id block whose "{" the caller has taken, up to and
/// including the closing "}": "type" sets the kind (kept in 16 bits), "id" the number.
/// 0 at the closing brace; -2 at any other key, which is left for the caller to judge.
/// A word without "=" is met as every block reader meets it (ReadBlockStatement). The
/// end of the file inside the block is a script error.
int ReadIdentity(CTQID& id, CScriptReader& reader);

/// Reads the id block that a statement's "{" opened, as ReadIdentity does. A value that
/// is no block and any key but "type" and "id" are the script error with the message.
CTQID ReadIdBlock(CScriptReader& reader, const char* unknownKeyMessage);

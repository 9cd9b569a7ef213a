/** @file ReadIdentity.h Reading an id from its text form, a block such as { type = 7 id = 12 }. */
#pragma once

#include "data/CTQID.h"

class CScriptReader;

/// Reads the statements of an id block whose "{" the caller has taken, up to and
/// including the closing "}": "type" sets the kind, "id" the number; a number beyond
/// the 16 bits of the kind or the 32 bits of the number is a script error.
/// 0 at the closing brace; -2 at any other key, which is left for the caller to judge.
/// A word without "=" is met as every block reader meets it (ReadBlockStatement). The
/// end of the file inside the block is a script error.
int ReadIdentity(CTQID& id, CScriptReader& reader);

/// The id block that is the value of the reader's statement, its "{" not yet checked:
/// a plain value is the script error RequireBlock gives, and so is a key other than
/// "type" and "id" in the block, with the message: the block's "}" would otherwise be
/// left to end the enclosing block.
CTQID ReadIdBlock(CScriptReader& reader, const char* unknownKeyMessage);

/// The script error of an object read from a file under an id that an object of the
/// game holds already: two objects under one id would each get the other's events.
/// It names the id, the line and the file.
void RefuseTakenId(const CScriptReader& reader, CTQID id);

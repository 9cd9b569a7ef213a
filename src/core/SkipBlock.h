/** @file SkipBlock.h Passing over a block whose content is not kept. */
#pragma once

class CScriptReader;

/// Takes every token of a block whose "{" the caller has taken, nested blocks
/// included, up to and including its "}". The end of the file inside the block is
/// the script error with the given message.
void SkipBlock(CScriptReader& reader, const char* endOfFileMessage);

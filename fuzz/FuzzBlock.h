/** @file FuzzBlock.h Text inputs for the fuzz targets of the statement readers, and the save form of what they read. */
#pragma once

#include "FuzzTarget.h"

#include "data/CScriptReader.h"

#include <cstdint>
#include <string>
#include <string_view>

class CLScript;

/// Writes the text as a data file and opens the reader on it.
void OpenFuzzText(CScriptReader& reader, std::string_view text);

/// The text a save writes for the tree under the keyword, as it writes a section;
/// the tree is destroyed.
std::string WrittenBlock(std::uint32_t keyword, CLScript* tree);

/// Opens the reader on a block as WrittenBlock gave it and takes its "keyword = {",
/// so that the block's own reader goes on from there as it does in a save.
void OpenWrittenBlock(CScriptReader& reader, const std::string& written);

/// What a save writes of a block must read back to the same block: the block of a
/// fresh object that read it writes the same text again.
template <typename Block>
void RequireReadsBack(std::uint32_t keyword, Block& block, Block& fresh, const char* property)
{
    const std::string once = WrittenBlock(keyword, block.Write());
    CScriptReader reader;
    OpenWrittenBlock(reader, once);
    const bool readBack = ReadsWithoutFatalError([&] { fresh.Read(reader); });
    FuzzRequire(readBack, property);
    if (readBack) {
        FuzzRequire(WrittenBlock(keyword, fresh.Write()) == once, property);
    }
}

/// As above, with a fresh object of the block's class.
template <typename Block>
void RequireReadsBack(std::uint32_t keyword, Block& block, const char* property)
{
    Block fresh;
    RequireReadsBack(keyword, block, fresh, property);
}

/** @file SaveChecksum.cpp The checksum of the save as it would be written: FNV-1a over the save writer's text. */
#include "SaveChecksum.h"

#include "data/CScriptReader.h"
#include "scenario/WriteSaveGame.h"

void ChecksumSink::Put(const char* text, std::size_t length)
{
    for (std::size_t i = 0; i < length; ++i) {
        hash_ = (hash_ ^ static_cast<unsigned char>(text[i])) * 0x100000001b3ULL;
    }
}

std::uint64_t SaveChecksum()
{
    ChecksumSink sink;
    CScriptReader writer;
    writer.OpenSink(sink);
    WriteSaveGame(writer);
    return sink.GetHash();
}

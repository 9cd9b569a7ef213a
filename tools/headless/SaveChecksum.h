/** @file SaveChecksum.h The checksum of the save as it would be written: FNV-1a over the save writer's text. */
#pragma once

#include "data/CWriteSink.h"

#include <cstddef>
#include <cstdint>

/// FNV-1a (64 bits) over the text the save writer puts into it, hashed as it comes.
class ChecksumSink : public CWriteSink {
public:
    void Put(const char* text, std::size_t length) override;
    std::uint64_t GetHash() const { return hash_; }

private:
    std::uint64_t hash_ = 0xcbf29ce484222325ULL;
};

/// FNV-1a over the bytes that the save writer writes for the game as it stands, never
/// written to a file nor kept: two machines that print the same checksum would write the
/// same save.
std::uint64_t SaveChecksum();

/** @file CBzip.h The compressed copy of a save that the host sends to joining players, and its expansion where it arrives. */
#pragma once

#include <cstdint>

/// Turns the save "<base>.tqg" into the bzip2 file "<base>.bz2" beside it, and back.
/// Both names are game paths inside the data folder. Failures print their line on the
/// standard output (and the system's reason on the error output) and answer 0; the
/// caller then shows its own message.
class CBzip {
public:
    /// The largest save an expansion writes. A full-size save is a few megabytes; a
    /// ".bz2" from another machine that expands beyond this is refused rather than
    /// allowed to fill the disk.
    static constexpr std::uint64_t kMaxExpandedSize = std::uint64_t{256} * 1024 * 1024;

    CBzip() = default;
    virtual ~CBzip() = default;

    /// Writes "<base>.bz2" from "<base>.tqg"; 1 on success. With skipCurrent 1 a
    /// ".bz2" written after the last change of the save is current and kept (1 at
    /// once); a stale one is deleted first. A failed copy leaves no ".bz2" behind.
    int Compress(const char* base, int skipCurrent);
    /// Writes "<base>.tqg" from "<base>.bz2" and deletes the ".bz2"; 1 on success. On
    /// failure the ".bz2" stays and no partial ".tqg" is left.
    int Decompress(const char* base);

    int GetLevel() const { return level_; }

private:
    int level_ = 9; ///< the bzip2 block size in units of 100 kB: the best compression
};

/** @file CChecksumQueue.h The runner's monthly checksums, each made by a copy of the run forked at its month's end, printed in the months' order. */
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <string>

/// Late in a campaign the checksum of the whole save takes as long as many game days,
/// and it only reads the game. So each month's is made by a child process forked at the
/// month's end: the child sees the game frozen as it stood then, while the run plays on,
/// and nothing it does can reach the run's game. Each line is printed once its checksum
/// is in, always in the order the months came. Where no child can be forked, the
/// checksum is made in the run itself, as it stands, at the full cost.
class CChecksumQueue {
public:
    /// Makes the checksum of the game as it stands.
    using Checksum = std::uint64_t (*)();

    CChecksumQueue(Checksum checksum, std::FILE* out) : checksum_(checksum), out_(out) {}
    /// Prints the lines still owed, waiting for their checksums.
    ~CChecksumQueue();

    CChecksumQueue(const CChecksumQueue&) = delete;
    CChecksumQueue& operator=(const CChecksumQueue&) = delete;

    /// Owes the line, printed as "<line>  checksum <16 hex digits>" and a line end, with
    /// the checksum of the game as it stands now; prints the lines owed before it whose
    /// checksums are in. False once a checksum could not be made (said on stderr): the
    /// lines after it are never printed, and the run must stop.
    bool Add(std::string line);
    /// Waits for every checksum owed and prints its line; false as Add.
    bool Flush();

private:
    /// A line owed: its checksum is made by the child `pid` and comes through `pipe`, or
    /// was made in the run (no child) and is `checksum`.
    struct Owed {
        std::string line;
        pid_t pid = -1;
        int pipe = -1;
        std::uint64_t checksum = 0;
    };

    /// The line, its checksum made by a child forked now, or in the run where none forks.
    Owed Start(std::string line) const;
    /// Prints the owed lines from the first on: all of them when `wait`, else those whose
    /// checksums are in.
    bool PrintOwed(bool wait);
    /// Prints the first owed line, once its checksum is in, and lets it go; after a
    /// checksum that could not be made, lets it go unprinted. False once one failed.
    bool PrintFirst();
    /// Takes the checksum from the child and lets the child go; false when the child
    /// gave none.
    static bool Collect(Owed& owed);

    /// A child for each month stands while it makes its checksum: more than this many,
    /// and the run waits for the oldest.
    static constexpr std::size_t kMostOwed = 8;

    Checksum checksum_;
    std::FILE* out_;
    std::deque<Owed> owed_;
    bool failed_ = false; ///< a checksum could not be made
};

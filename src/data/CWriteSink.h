/** @file CWriteSink.h Where the save writer's text goes when it goes to no file. */
#pragma once

#include <cstddef>

/// Takes a save's text piece by piece as the writer writes it, for a save that is only
/// looked at (the runner's monthly checksum hashes it as it comes): the text need not
/// be kept, nor a file written.
class CWriteSink {
public:
    CWriteSink() = default;
    virtual ~CWriteSink() = default;

    CWriteSink(const CWriteSink&) = delete;
    CWriteSink& operator=(const CWriteSink&) = delete;

    /// The next `length` characters of the text.
    virtual void Put(const char* text, std::size_t length) = 0;
};

/** @file StreamErrors.h What the kit's byte streams throw. */
#pragma once

#include <exception>

namespace Tarsk {

/// The stream has no file, or the converter no inner stream.
class noStream : public std::exception {
public:
    const char* what() const noexcept override { return "no stream"; }
};

/// A work buffer could not be had.
class outOfMemory : public std::exception {
public:
    const char* what() const noexcept override { return "out of memory"; }
};

/// The operation does not exist for this kind of stream.
class notSupported : public std::exception {
public:
    const char* what() const noexcept override { return "not supported"; }
};

/// A file could not be opened.
class openFailure : public std::exception {
public:
    const char* what() const noexcept override { return "open failure"; }
};

} // namespace Tarsk

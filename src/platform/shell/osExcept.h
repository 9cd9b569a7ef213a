/** @file osExcept.h The platform layer's error from the operating system: message, code, file and line. */
#pragma once

#include <exception>
#include <string>

namespace Tarsk {

/// Thrown (and mostly caught again at once) where a call into the system fails, so the
/// report names what was attempted, the system's result and where in the kit it happened.
class osExcept : public std::exception {
public:
    /// file may be null; the line is shown only with a file.
    osExcept(const char* message, int code, const char* file = nullptr, int line = 0);

    /// "message (code)", followed by " file:line" when a file was given.
    const char* what() const noexcept override { return text_.c_str(); }

    int Code() const { return code_; }

private:
    std::string text_;
    int code_;
};

} // namespace Tarsk

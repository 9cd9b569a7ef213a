/** @file RegException.h The error of a preference or registry value that is not there. */
#pragma once

#include <exception>

/// A missing preference value; the preferences catch it themselves and fall back to the default.
class RegException : public std::exception {
public:
    const char* what() const noexcept override { return "Registry missing item"; }
};

/** @file PathSeparators.cpp Between the game's backslash paths and the system's slashes. */
#include "platform/shell/PathSeparators.h"

#include <cstring>

namespace Tarsk {

namespace {

// Swaps path separators inside the caller's own buffer and finds the file part, which points into
// the given path rather than a copy.
char* Replace(char* path, char from, char to)
{
    if (path == nullptr) {
        return nullptr;
    }
    for (char* c = path; *c != '\0'; ++c) {
        if (*c == from) {
            *c = to;
        }
    }
    return path;
}

} // namespace

char* ToSlashes(char* path)
{
    return Replace(path, '\\', '/');
}

char* ToBackslashes(char* path)
{
    return Replace(path, '/', '\\');
}

const char* FilePart(const char* path)
{
    if (path == nullptr) {
        return nullptr;
    }
    // A backslash wins wherever it stands: "a\b/c" gives "b/c", and "a\" gives an empty text, not
    // null.
    const char* separator = std::strrchr(path, '\\');
    if (separator == nullptr) {
        separator = std::strrchr(path, '/');
    }
    return separator ? separator + 1 : nullptr;
}

} // namespace Tarsk

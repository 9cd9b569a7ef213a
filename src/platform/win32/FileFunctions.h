/** @file FileFunctions.h Win32 and C-runtime file calls for code that names files with backslashes. */
#pragma once

#include "platform/win32/WinTypes.h"

#include <cstddef>
#include <cstdint>

namespace Windows {

/// The path with its separators as backslashes, a bare name as ".\name" and "." or ".." with
/// a backslash after it (no absolute path is made), into the buffer, cut to its size and
/// terminated. *filePart, when asked for, points at the last component inside the buffer when
/// the whole result fit, else is null. The result's length; 0 when no memory could be had.
DWORD GetFullPathName(const char* path, DWORD bufferSize, char* buffer, char** filePart);

} // namespace Windows

namespace Tarsk {

/// Opens the path (with slashes) with the POSIX flags, mode 0744: the descriptor, or -1.
int OpenDescriptor(const char* path, int flags);
/// Creates the folder (with slashes), mode 0744: 0, or -1.
int MakeDirectory(const char* path);
/// The length in bytes (its low 32 bits) of an open descriptor, which keeps its position.
std::uint32_t DescriptorLength(int descriptor);
/// Appends '\' unless the path ends with one; throws std::length_error "couldn't expand:"
/// and the path when the buffer's capacity has no room for it.
void AppendBackslashOrThrow(char* path, std::size_t capacity);
/// Logs "Not done" and lets the program go on: the first word the pointer points to (0 for none).
std::uint32_t NotDone(const void* pointer);

} // namespace Tarsk

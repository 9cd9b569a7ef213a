/** @file FindFile.h The Win32 find functions over a scan of a folder's names. */
#pragma once

#include "platform/win32/WinTypes.h"

namespace Windows {

constexpr DWORD FILE_ATTRIBUTE_DIRECTORY = 0x10;
constexpr DWORD MAX_PATH = 260;

/// A time; the kit keeps seconds since 1970 in the low word.
struct FILETIME {
    DWORD dwLowDateTime = 0;
    DWORD dwHighDateTime = 0;
};

/// One name found, as the kit fills it: the directory attribute, the status-change time as
/// creation time, the modification time as last write; every other field 0, sizes too.
struct WIN32_FIND_DATA {
    DWORD dwFileAttributes = 0;
    FILETIME ftCreationTime;
    FILETIME ftLastAccessTime;
    FILETIME ftLastWriteTime;
    DWORD nFileSizeHigh = 0;
    DWORD nFileSizeLow = 0;
    DWORD dwReserved0 = 0;
    DWORD dwReserved1 = 0;
    char cFileName[MAX_PATH] = {};
    char cAlternateFileName[14] = {};
};

/// The first name that the pattern ("dir\*.*", "dir\*.tqg", "dir\save") matches, and the
/// handle that finds the rest; INVALID_HANDLE_VALUE when the folder cannot be opened or
/// nothing matches.
HANDLE FindFirstFile(const char* pattern, WIN32_FIND_DATA* found);
/// The next matching name: 1, or 0 when there are no more or the handle is invalid.
BOOL FindNextFile(HANDLE finder, WIN32_FIND_DATA* found);
/// Ends the search: 1, or 0 for an invalid handle.
BOOL FindClose(HANDLE finder);

} // namespace Windows

/** @file FindFile.cpp The Win32 find functions over a scan of a folder's names. */
#include "platform/win32/FindFile.h"

#include "platform/shell/DirectoryScan.h"

#include <cstring>

namespace {

bool IsInvalid(Windows::HANDLE finder)
{
    return finder == nullptr || finder == Windows::INVALID_HANDLE_VALUE;
}

/// The record of the scan's next name, zeroed first; false at the end of the folder.
bool FillNext(Tarsk::DirectoryScan& scan, Windows::WIN32_FIND_DATA* found)
{
    *found = Windows::WIN32_FIND_DATA{};
    const std::optional<Tarsk::ScanEntry> entry = scan.Next();
    if (!entry) {
        return false;
    }
    found->dwFileAttributes = entry->isDirectory ? Windows::FILE_ATTRIBUTE_DIRECTORY : 0;
    found->ftCreationTime.dwLowDateTime = static_cast<Windows::DWORD>(entry->statusChangeTime);
    found->ftLastWriteTime.dwLowDateTime = static_cast<Windows::DWORD>(entry->modificationTime);
    // The scan cuts names to 259 characters, so the zero always fits.
    std::memcpy(found->cFileName, entry->name.c_str(), entry->name.size() + 1);
    return true;
}

} // namespace

namespace Windows {

HANDLE FindFirstFile(const char* pattern, WIN32_FIND_DATA* found)
{
    auto* scan = new Tarsk::DirectoryScan(pattern, true, true);
    if (!scan->IsOpen() || !FillNext(*scan, found)) {
        delete scan;
        return INVALID_HANDLE_VALUE;
    }
    return scan;
}

BOOL FindNextFile(HANDLE finder, WIN32_FIND_DATA* found)
{
    if (IsInvalid(finder)) {
        return 0;
    }
    return FillNext(*static_cast<Tarsk::DirectoryScan*>(finder), found) ? 1 : 0;
}

BOOL FindClose(HANDLE finder)
{
    if (IsInvalid(finder)) {
        return 0;
    }
    delete static_cast<Tarsk::DirectoryScan*>(finder);
    return 1;
}

} // namespace Windows

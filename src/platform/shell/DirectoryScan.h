/** @file DirectoryScan.h The walk through a folder's names that a Win32 find handle stands for. */
#pragma once

#include <cstdint>
#include <dirent.h>
#include <optional>
#include <string>

namespace Tarsk {

/// One name a scan found.
struct ScanEntry {
    std::string name;                    ///< at most 259 characters
    bool isDirectory = false;
    std::int32_t modificationTime = 0;   ///< seconds since 1970, when asked for
    std::int32_t statusChangeTime = 0;   ///< seconds since 1970, when asked for
};

/// The names of one folder that match a Win32 pattern: "dir\*.*" (every name), "dir\*.tqg"
/// (names ending in ".tqg"), "dir\save" (names beginning with "save"). Hidden names and
/// ".." are never listed; "." is. Names come in the order the folder gives them.
class DirectoryScan {
public:
    /// Opens the folder of the pattern (the part before its last '\', or '/'; "." when
    /// there is none). IsOpen tells whether that worked.
    DirectoryScan(const char* pattern, bool wantModificationTime, bool wantStatusChangeTime);
    ~DirectoryScan();
    DirectoryScan(const DirectoryScan&) = delete;
    DirectoryScan& operator=(const DirectoryScan&) = delete;

    bool IsOpen() const { return directory_ != nullptr; }

    /// The next matching name, or nothing at the end of the folder.
    std::optional<ScanEntry> Next();

private:
    bool Matches(const std::string& name) const;

    bool wantModificationTime_;
    bool wantStatusChangeTime_;
    DIR* directory_ = nullptr;
    std::string folder_;                 ///< with slashes
    std::string prefix_;
    std::optional<std::string> suffix_;  ///< none when the pattern has no '*'
};

} // namespace Tarsk

/** @file DirectoryScan.cpp The walk through a folder's names that a Win32 find handle stands for. */
#include "platform/shell/DirectoryScan.h"

#include "platform/shell/PathSeparators.h"

#include <cstring>
#include <sys/stat.h>

namespace Tarsk {

namespace {

/// Longest name an entry keeps, as the Win32 record holds it.
constexpr std::size_t kMaxEntryName = 259;

} // namespace

// Splits the pattern into a folder, which is opened here, and a prefix and suffix that Matches
// tests for each name Next reads. "save\*.tqg" gives folder "save", an empty prefix and the suffix
// ".tqg". A null pattern counts as empty and lists every visible name of the current folder.
DirectoryScan::DirectoryScan(const char* pattern, bool wantModificationTime, bool wantStatusChangeTime)
    : wantModificationTime_(wantModificationTime), wantStatusChangeTime_(wantStatusChangeTime)
{
    const std::string text = pattern ? pattern : "";
    std::size_t separator = text.rfind('\\');
    if (separator == std::string::npos) {
        separator = text.rfind('/');
    }
    const bool inFolder = separator != std::string::npos;
    folder_ = inFolder ? text.substr(0, separator) : std::string(1, '.');
    std::string namePattern = inFolder ? text.substr(separator + 1) : text;
    // Left as it is, "*.*" would split into the suffix ".*" and match only names that end in those
    // two characters.
    if (namePattern == "*.*") {
        namePattern = "*";
    }
    const std::size_t star = namePattern.find('*');
    if (star == std::string::npos) {
        prefix_ = namePattern;
    } else {
        prefix_ = namePattern.substr(0, star);
        suffix_ = namePattern.substr(star + 1);
    }
    // Must come before opendir, which needs slashes; Next builds its stat paths from the same
    // text.
    ToSlashes(folder_.data());
    directory_ = opendir(folder_.c_str());
}

DirectoryScan::~DirectoryScan()
{
    if (directory_ != nullptr) {
        closedir(directory_);
    }
}

bool DirectoryScan::Matches(const std::string& name) const
{
    // front() needs a name that is not empty, which Next checks first. "." passes here but must
    // still fit prefix and suffix.
    if (name.front() == '.' && name != ".") {
        return false;
    }
    if (name.compare(0, prefix_.size(), prefix_) != 0) {
        return false;
    }
    if (!suffix_) {
        return true;
    }
    // Prefix and suffix may not share characters: "ab*ba" refuses "aba", where one character is
    // left for a suffix of two. The prefix test above keeps the subtraction from wrapping.
    const std::size_t rest = name.size() - prefix_.size();
    return rest >= suffix_->size() && name.compare(name.size() - suffix_->size(), suffix_->size(), *suffix_) == 0;
}

std::optional<ScanEntry> DirectoryScan::Next()
{
    if (directory_ == nullptr) {
        return std::nullopt;
    }
    while (const dirent* found = readdir(directory_)) {
        const std::string name = found->d_name;
        if (name.empty() || !Matches(name)) {
            continue;
        }
        ScanEntry entry;
        entry.name = name.substr(0, kMaxEntryName);
        entry.isDirectory = found->d_type == DT_DIR;
        const bool typeUnknown = found->d_type == DT_UNKNOWN || found->d_type == DT_LNK;
        // The extra stat is made only when the folder's record does not settle the type or a time
        // is wanted.
        if (typeUnknown || wantModificationTime_ || wantStatusChangeTime_) {
            struct stat status {};
            // stat follows links, so a link to a folder counts as a folder. It takes the full
            // name, not the cut one; if it fails, the entry is still returned with times of 0.
            if (stat((folder_ + '/' + name).c_str(), &status) == 0) {
                if (typeUnknown) {
                    entry.isDirectory = S_ISDIR(status.st_mode);
                }
                if (wantModificationTime_) {
                    entry.modificationTime = static_cast<std::int32_t>(status.st_mtime);
                }
                if (wantStatusChangeTime_) {
                    entry.statusChangeTime = static_cast<std::int32_t>(status.st_ctime);
                }
            }
        }
        return entry;
    }
    return std::nullopt;
}

} // namespace Tarsk

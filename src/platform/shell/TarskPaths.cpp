/** @file TarskPaths.cpp Where the application lies on disk. */
#include "platform/shell/TarskPaths.h"

#include <filesystem>
#include <system_error>

namespace Tarsk {

std::string GetApplicationFolder()
{
    std::error_code error;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        return "./";
    }
    std::string folder = exe.parent_path().string();
    if (folder.empty() || folder.back() != '/') {
        folder += '/';
    }
    return folder;
}

} // namespace Tarsk

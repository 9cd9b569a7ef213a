/** @file TempDataFolder.h A throw-away data folder for tests that read or write game files. */
#pragma once

#include "data/DataPath.h"
#include "data/DebugLog.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

/// Creates a fresh folder, makes it the data folder, and removes it again. The debug log
/// of the folder is closed with it, so the next folder's log is its own.
class TempDataFolder {
public:
    TempDataFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "brannoch-XXXXXX").string();
        root_ = mkdtemp(pattern.data());
        UseDataFolder(root_.string());
    }
    ~TempDataFolder()
    {
        CloseSaveDebug();
        std::error_code ignored;
        std::filesystem::current_path(std::filesystem::temp_directory_path(), ignored);
        std::filesystem::remove_all(root_, ignored);
    }
    TempDataFolder(const TempDataFolder&) = delete;
    TempDataFolder& operator=(const TempDataFolder&) = delete;

    /// Writes a file (and its folders) under a path with slashes, relative to the folder.
    void Write(const std::string& path, std::string_view bytes) const
    {
        const std::filesystem::path file = root_ / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

    /// The whole content of a file under the folder.
    std::string Read(const std::string& path) const
    {
        std::ifstream in(root_ / path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    /// Copies a data folder into this one (or into a folder of it), all but its saved
    /// games: other tests' runs write and remove saves there meanwhile, and a file gone
    /// mid-copy would fail it.
    void CopyDataFrom(const std::filesystem::path& data, const std::filesystem::path& into = {}) const
    {
        std::filesystem::create_directories(root_ / into);
        for (auto entry = std::filesystem::recursive_directory_iterator(data);
             entry != std::filesystem::recursive_directory_iterator(); ++entry) {
            const std::filesystem::path target = root_ / into / std::filesystem::relative(entry->path(), data);
            if (entry->is_directory()) {
                if (entry->path().filename() == "save games") {
                    entry.disable_recursion_pending();
                }
                std::filesystem::create_directories(target);
            } else {
                std::filesystem::copy_file(entry->path(), target, std::filesystem::copy_options::overwrite_existing);
            }
        }
    }

    bool Exists(const std::string& path) const { return std::filesystem::exists(root_ / path); }
    const std::filesystem::path& Root() const { return root_; }

private:
    std::filesystem::path root_;
};

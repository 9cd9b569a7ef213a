/** @file FuzzTarget.cpp What every fuzz target shares: its entry, its data folder and its checks. */
#include "FuzzTarget.h"

#include "data/DataPath.h"
#include "data/KeywordTable.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

std::map<std::string, FuzzEntry>& Targets()
{
    static std::map<std::string, FuzzEntry> targets;
    return targets;
}

void AbortOnFailure(const char* property)
{
    std::fprintf(stderr, "fuzz target: accepted input breaks \"%s\"\n", property);
    std::abort();
}

FuzzFailureHandler failureHandler = AbortOnFailure;

/// The data folder of the run: a temporary folder, removed when the program ends.
class FuzzDataFolder {
public:
    FuzzDataFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "brannoch-fuzz-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr || !UseDataFolder(pattern)) {
            std::fprintf(stderr, "fuzz target: no data folder in %s\n", pattern.c_str());
            std::abort();
        }
        root_ = pattern;
        BuildKeywordTree();
    }
    ~FuzzDataFolder()
    {
        std::error_code ignored;
        std::filesystem::current_path(std::filesystem::temp_directory_path(), ignored);
        std::filesystem::remove_all(root_, ignored);
    }
    FuzzDataFolder(const FuzzDataFolder&) = delete;
    FuzzDataFolder& operator=(const FuzzDataFolder&) = delete;

    /// The path of a game path's file, its backslashes as slashes.
    std::filesystem::path FileOf(const char* gamePath) const
    {
        std::string path(gamePath);
        for (char& c : path) {
            if (c == '\\') {
                c = '/';
            }
        }
        return root_ / path;
    }

private:
    std::filesystem::path root_;
};

const FuzzDataFolder& Folder()
{
    static const FuzzDataFolder folder;
    return folder;
}

} // namespace

FuzzTargetRegistration::FuzzTargetRegistration(const char* name, FuzzEntry entry)
{
    Targets()[name] = entry;
}

const std::map<std::string, FuzzEntry>& GetFuzzTargets()
{
    return Targets();
}

void EnterFuzzDataFolder()
{
    Folder();
}

void WriteFuzzFile(const char* gamePath, std::string_view bytes)
{
    const std::filesystem::path file = Folder().FileOf(gamePath);
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string ReadFuzzFile(const char* gamePath)
{
    std::ifstream in(Folder().FileOf(gamePath), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void RemoveFuzzFile(const char* gamePath)
{
    std::error_code ignored;
    std::filesystem::remove(Folder().FileOf(gamePath), ignored);
}

void FuzzRequire(bool holds, const char* property)
{
    if (!holds) {
        failureHandler(property);
    }
}

void SetFuzzFailureHandler(FuzzFailureHandler handler)
{
    failureHandler = handler != nullptr ? handler : AbortOnFailure;
}

/** @file FuzzTarget.cpp What every fuzz target shares: its entry, its data folder and its checks. */
#include "FuzzTarget.h"

#include "data/DataPath.h"
#include "data/KeywordTable.h"
#include "support/TempDataFolder.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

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

/// A game path as a path below the data folder.
std::string SlashPath(const char* gamePath)
{
    std::string path(gamePath);
    ConvertPathSeparators(path.data());
    return path;
}

/// The data folder of the run, made on first use with the keyword table the text
/// readers need; it goes when the program ends.
const TempDataFolder& Folder()
{
    static const TempDataFolder folder;
    static const bool keywords = (BuildKeywordTree(), true);
    (void)keywords;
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

void WriteFuzzFile(const char* gamePath, std::string_view bytes)
{
    Folder().Write(SlashPath(gamePath), bytes);
}

std::string ReadFuzzFile(const char* gamePath)
{
    return Folder().Read(SlashPath(gamePath));
}

void RemoveFuzzFile(const char* gamePath)
{
    std::error_code ignored;
    std::filesystem::remove(Folder().Root() / SlashPath(gamePath), ignored);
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

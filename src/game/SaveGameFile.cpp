/** @file SaveGameFile.cpp The save and its option file, written safely into the data folder. */
#include "game/SaveGameFile.h"

#include "core/CConfig.h"
#include "data/CLexer.h"
#include "data/CScriptReader.h"
#include "data/DataPath.h"
#include "scenario/CTQScenarioInformation.h"
#include "scenario/WriteSaveGame.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

/// The text in lower case, backslashes as slashes.
std::string Normalised(const char* path)
{
    std::string text(path);
    for (char& c : text) {
        c = c == '\\' ? '/' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}

bool EndsWith(const std::string& text, const char* tail)
{
    const std::size_t length = std::strlen(tail);
    return text.size() >= length && text.compare(text.size() - length, length, tail) == 0;
}

} // namespace

bool SaveGameFile(const char* path)
{
    const std::string temporary = std::string(path) + ".tmp";
    // The writer's own open is fatal when it fails: an unwritable save is only a failure.
    std::FILE* probe = OpenDataFile(temporary.c_str(), "w");
    if (probe == nullptr) {
        return false;
    }
    std::fclose(probe);

    CScriptReader writer;
    writer.Open(temporary.c_str(), "w");
    int result = WriteSaveGame(writer);
    // A full disk may show only when the buffered rest reaches the file.
    if (std::fflush(writer.GetLexer()->GetStream()) != 0) {
        result = -2;
    }
    writer.Close();

    const auto from = ResolveDataPath(temporary, DataPathUse::Write);
    const auto to = ResolveDataPath(path, DataPathUse::Write);
    if (result != 0 || !from || !to || std::rename(from->c_str(), to->c_str()) != 0) {
        if (from) {
            std::remove(from->c_str());
        }
        return false;
    }
    return true;
}

bool IsWritableOptionFile(const char* path)
{
    if (path == nullptr || std::strlen(path) >= CTQScenarioInformation::kFileNameSize) {
        return false;
    }
    const std::string name = Normalised(path);
    const std::string file = name.substr(name.find_last_of('/') + 1);
    return EndsWith(file, ".cfg") && file != "settings.cfg" && file != "config.tq" && file.size() > 4;
}

void WriteOptionFile(const char* path)
{
    CConfig* config = GetConfig();
    if (config != nullptr && IsWritableOptionFile(path)) {
        config->WriteConfigFileTo(path);
    }
}

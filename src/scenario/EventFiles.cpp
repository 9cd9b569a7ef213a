/** @file EventFiles.cpp The scripted-event files that a game file names. */
#include "scenario/EventFiles.h"

namespace {

std::vector<std::string> g_eventFiles;

} // namespace

void LoadEventFile(const char* path)
{
    g_eventFiles.emplace_back(path != nullptr ? path : "");
}

const std::vector<std::string>& GetLoadedEventFiles()
{
    return g_eventFiles;
}

void ClearLoadedEventFiles()
{
    g_eventFiles.clear();
}

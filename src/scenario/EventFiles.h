/** @file EventFiles.h The scripted-event files that a game file names. */
#pragma once

#include <string>
#include <vector>

/// Stand-in until the scripted-event manager arrives: it loads each file that an
/// "event" statement names; here the paths are kept in the order given, and nothing
/// is opened.
void LoadEventFile(const char* path);
const std::vector<std::string>& GetLoadedEventFiles();
void ClearLoadedEventFiles();

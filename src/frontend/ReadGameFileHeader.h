/** @file ReadGameFileHeader.h The opening statements of a game file read for its choice: its name and the countries its header offers. */
#pragma once

#include <string>

class CScriptReader;
class CTQScenarioInformation;

/// Reads the opening statements of the file (the path and ".tqg": its name and its
/// header) through the reader, into the global data's scenario information, after the
/// country table and what the last file chosen said of itself were cleared. The
/// information, or null when the file gave none or cannot be read: such a file offers
/// no country. The caller keeps the reader while it uses the information.
CTQScenarioInformation* ReadGameFileHeader(const std::string& path, CScriptReader& reader);

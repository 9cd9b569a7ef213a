/** @file MessageBoxText.h The text of a message box formed from its key: the header and the lines up to the first empty one. */
#pragma once

#include <string>

/// The texts of "<key>_HEADER" and "<key>_1" joined by ';', then those of "<key>_2" to
/// "<key>_6", each after a ';', up to the first empty one; all seven are looked up
/// first. A missing key gives the text database's fallback, which is not empty.
std::string MessageBoxText(const char* key);

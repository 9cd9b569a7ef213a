/** @file LocalizedStrings.h Texts of the resource string tables ("GameWrapper", "Elements"). */
#pragma once

#include <string>

namespace Tarsk {

/// The text under key in the string table "table.strings" of the resource folder, else the
/// default: a table or key missing is no error.
std::string LocalizedString(const char* table, const char* key, const char* defaultText);

} // namespace Tarsk

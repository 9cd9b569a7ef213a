/** @file ListCountryNames.h The names of a list of countries joined into one text, as the message boxes show them. */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// Appends to the text the name of each listed country that exists and is neither a nor
/// b, in list order, joined by ", " and, before the last, the text of "INVAND". 1 when
/// the list holds a or b, else 0.
int ListCountryNames(std::string& text, const std::vector<std::int32_t>& countries, std::int32_t a, std::int32_t b);

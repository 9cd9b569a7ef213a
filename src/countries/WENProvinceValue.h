/** @file WENProvinceValue.h A value the computer player sets on a province or a country, and the "target" list of the preferences. */
#pragma once

#include <cstdint>
#include <vector>

class CLSList;
class CScriptReader;

/// How much the computer player wants a province (id 1..1003).
struct WENProvinceValue {
    std::uint32_t province = 0;
    std::int32_t value = 0;
    bool operator==(const WENProvinceValue&) const = default;
};

/// How the computer player weighs a country.
struct WENCountryValue {
    std::int32_t country = 0;
    std::int32_t value = 0;
};

using WENProvinceValueList = std::vector<WENProvinceValue>;

/// Reads a "target" block whose "{" the caller has taken, up to and including its "}":
/// the list is emptied, then every statement "<province id> = <value>" adds an entry;
/// an id outside 1..1003 is passed over, and a province named twice is listed twice.
void ReadTargetList(CScriptReader& reader, WENProvinceValueList& list);
/// The "target" block: one "<province id> = <value>" per entry, in order.
CLSList* WriteTargetList(const WENProvinceValueList& list);

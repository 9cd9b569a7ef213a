/** @file ReadProvinceId.h Taking a province id from a game file. */
#pragma once

#include <cstdint>

class CScriptReader;

// A province id of a game file will index the province table: any id but 0..1003 is
// the script error "illegal province id".

/// The province id that the text of a game file names.
std::int32_t ReadProvinceId(const CScriptReader& reader, const char* text);
/// The number, once it is known to be a province id.
std::int32_t CheckProvinceId(const CScriptReader& reader, std::int64_t number);

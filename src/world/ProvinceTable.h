/** @file ProvinceTable.h The province table as the lookup by id reaches it. */
#pragma once

#include <cstdint>

class CIdentity;

/// Province ids 0..1003 index the table.
constexpr std::int32_t kProvinceCount = 1004;

/// Stand-in until the provinces arrive: the identity of the province record with the
/// id 0..1003. No province exists yet, so there is none.
inline CIdentity* GetProvinceIdentity(std::int32_t)
{
    return nullptr;
}

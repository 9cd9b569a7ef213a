/** @file TitleTable.cpp The titles by index. */
#include "realm/TitleTable.h"

#include <array>
#include <cstddef>

namespace {

std::array<CTitle*, kCountrySlotCount> g_titles = {};

bool IsTitleIndex(std::int32_t index)
{
    return index >= 0 && index < kCountrySlotCount;
}

} // namespace

CTitle* LookupTitle(std::int32_t index)
{
    return IsTitleIndex(index) ? g_titles[static_cast<std::size_t>(index)] : nullptr;
}

CTitle* GetTitleById(CTQID id)
{
    return id.type == kTitleKind ? LookupTitle(id.number) : nullptr;
}

void SetTitleAt(std::int32_t index, CTitle* title)
{
    if (IsTitleIndex(index)) {
        g_titles[static_cast<std::size_t>(index)] = title;
    }
}

void ClearTitleTable()
{
    g_titles.fill(nullptr);
}

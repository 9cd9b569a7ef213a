/** @file CTQConstructionList.cpp A province's constructions in progress. */
#include "military/CTQConstructionList.h"

// Creates a province's constructions and passes events, drawing and tooltip queries to them in
// list order. Add sets the position before appending, so a construction in the list has its place.
CTQConstruction* CTQConstructionList::Add(std::int32_t action, std::int32_t x, std::int32_t y, std::int32_t flags,
                                          const CDate& end, std::int32_t province, std::int32_t tag,
                                          std::int32_t level, bool success)
{
    auto* construction = new CTQConstruction(action, flags, end, province, tag, level, success);
    construction->SetPosition(x, y);
    AddTail(construction);
    return construction;
}

const char* CTQConstructionList::GetTooltip(std::int32_t x, std::int32_t y) const
{
    for (const CTQConstruction* construction : *this) {
        // A hit gives a non-null result even when its text is empty, so the walk stops there and
        // only one construction appends to the shared text.
        if (const char* tooltip = construction->GetTooltip(x, y)) {
            return tooltip;
        }
    }
    return nullptr;
}

void CTQConstructionList::HandleEvent(CTQEvent* event)
{
    for (CTQConstruction* construction : *this) {
        construction->HandleEvent(event);
    }
}

void CTQConstructionList::Draw() const
{
    // Where constructions overlap, later ones are drawn over earlier ones.
    for (const CTQConstruction* construction : *this) {
        construction->Draw();
    }
}

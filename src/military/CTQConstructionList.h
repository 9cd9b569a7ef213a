/** @file CTQConstructionList.h The constructions in progress in one province. */
#pragma once

#include "core/CDate.h"
#include "data/CList.h"
#include "military/CTQConstruction.h"

#include <cstdint>

class CTQEvent;

/// A province's constructions, in the order they began. The list does not own them:
/// the province deletes them when it takes them out.
class CTQConstructionList : public CList<CTQConstruction*> {
public:
    /// A new construction placed at the map point and appended.
    CTQConstruction* Add(std::int32_t action, std::int32_t x, std::int32_t y, std::int32_t flags, const CDate& end,
                         std::int32_t province, std::int32_t tag, std::int32_t level, bool success);
    /// The first tooltip of a construction under the point; null when none is there.
    virtual const char* GetTooltip(std::int32_t x, std::int32_t y) const;
    /// Hands the event to every construction in turn.
    void HandleEvent(CTQEvent* event);
    /// Every construction over the map, in the list's order.
    void Draw() const;
};

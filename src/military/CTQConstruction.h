/** @file CTQConstruction.h Something being built in a province, shown on the map until it is done. */
#pragma once

#include "core/CTQDynamicObject.h"

#include <cstdint>

/// Stand-in until the constructions arrive: the id and the slot of the country that
/// builds it (its tag index), which is all a cancellation reads.
class CTQConstruction : public CTQDynamicObject {
public:
    using CTQDynamicObject::CTQDynamicObject;

    /// The building country's slot.
    std::int32_t GetTag() const { return tag_; }
    void SetTag(std::int32_t tag) { tag_ = tag; }

private:
    std::int32_t tag_ = 0;
};

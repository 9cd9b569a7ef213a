/** @file CTQCombat.h A battle or a siege between the armies in one province. */
#pragma once

#include "core/CTQDynamicObject.h"

/// Stand-in until combats arrive: a combat is found by its id, an army points at the
/// combat it fights in, and only whether it points at one is asked yet.
class CTQCombat : public CTQDynamicObject {
public:
    using CTQDynamicObject::CTQDynamicObject;
};

/** @file CScopeObjectCondition.h The base of the tests of a scope's own character or province. */
#pragma once

#include "script/EventScopeObjects.h"

#include <type_traits>

class CCharacter;
class CProvince;

/// A test of the scope's character or province, on top of a condition base that reads
/// the value (none, a whole number, a decimal); false when the scope names no object
/// of that class.
template <typename Base, typename Object>
class CScopeObjectCondition : public Base {
    static_assert(std::is_same_v<Object, CCharacter> || std::is_same_v<Object, CProvince>);

public:
    bool Evaluate(const TQEventScope& scope) const final
    {
        Object* object = nullptr;
        if constexpr (std::is_same_v<Object, CCharacter>) {
            object = GetCharacter(scope);
        } else {
            object = GetProvince(scope);
        }
        return object != nullptr && Test(*object);
    }

protected:
    virtual bool Test(Object& object) const = 0;
};

/** @file CCharacterCondition.cpp The bases of the character tests. */
#include "script/CCharacterCondition.h"

bool CCharacterFloatCondition::Test(CCharacter& character) const
{
    const std::optional<float> measure = Measure(character);
    return measure.has_value() && *measure >= GetValue();
}

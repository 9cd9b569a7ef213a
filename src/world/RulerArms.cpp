/** @file RulerArms.cpp A ruler's coat of arms as the map draws it. */
#include "world/RulerArms.h"

#include "drawing/CSpriteHandle.h"

#include <utility>

namespace {

RulerArmsMaker& Maker()
{
    static RulerArmsMaker maker;
    return maker;
}

} // namespace

void SetRulerArmsMaker(RulerArmsMaker maker)
{
    Maker() = std::move(maker);
}

std::unique_ptr<CSpriteHandle> MakeRulerArms(const CCharacter& ruler)
{
    return Maker() ? Maker()(ruler) : nullptr;
}

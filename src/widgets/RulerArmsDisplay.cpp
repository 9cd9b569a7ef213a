/** @file RulerArmsDisplay.cpp The map's coats of arms of rulers. */
#include "widgets/RulerArmsDisplay.h"

#include "graphics/SpriteHandles.h"
#include "widgets/CCoatOfArms.h"
#include "world/RulerArms.h"

void InstallRulerArms()
{
    SetRulerArmsMaker([](const CCharacter& ruler) -> std::unique_ptr<CSpriteHandle> {
        return std::make_unique<SpriteHandle>(std::make_unique<CCoatOfArms>(ruler));
    });
}

/** @file CFrontendInfo.cpp The chosen country's panel. */
#include "frontend/CFrontendInfo.h"

#include "graphics/CPortrait.h"
#include "graphics/CSprite.h"
#include "widgets/CCoatOfArms.h"
#include "widgets/CNewListBox.h"

CFrontendInfo::CFrontendInfo(const CTQScenarioInformation* scenario, std::int32_t slot)
    : scenario_(scenario), slot_(slot)
{
}

CFrontendInfo::~CFrontendInfo() = default;

int CFrontendInfo::HandleEvent(CTQEvent*)
{
    return 0;
}

int CFrontendInfo::Draw(std::int32_t)
{
    return 0;
}

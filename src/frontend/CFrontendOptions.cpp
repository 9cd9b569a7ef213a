/** @file CFrontendOptions.cpp The options box. */
#include "frontend/CFrontendOptions.h"

#include "frontend/COptionEntry.h"
#include "graphics/CSprite.h"
#include "widgets/CNewListBox.h"
#include "widgets/CTQBtn.h"

CFrontendOptions::CFrontendOptions(CTQBtn* cancel, CTQBtn* accept) : cancel_(cancel), accept_(accept) {}

CFrontendOptions::~CFrontendOptions() = default;

void CFrontendOptions::Build() {}

int CFrontendOptions::HandleEvent(CTQEvent*)
{
    return 0;
}

int CFrontendOptions::Draw(std::int32_t)
{
    return 0;
}

COptionEntry* CFrontendOptions::FindRow(std::int32_t) const
{
    return nullptr;
}

/** @file TutorialPosition.cpp The installed answers of the tutorial about its position. */
#include "scenario/TutorialPosition.h"

namespace {

TutorialPositionHooks g_hooks;

} // namespace

void SetTutorialPositionHooks(const TutorialPositionHooks& hooks)
{
    g_hooks = hooks;
}

std::int32_t GetTutorialPartsStarted()
{
    return g_hooks.partsStarted != nullptr ? g_hooks.partsStarted() : 0;
}

void RestoreTutorialPosition(std::int32_t n)
{
    if (g_hooks.restore != nullptr) {
        g_hooks.restore(n);
    }
}

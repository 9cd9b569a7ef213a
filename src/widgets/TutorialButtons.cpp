/** @file TutorialButtons.cpp What the interface buttons ask of the tutorial kept in the local player: which buttons its step locks, and which was clicked last. */
#include "widgets/TutorialButtons.h"

#include "core/GameState.h"
#include "core/LocalPlayerState.h"

namespace {

TutorialButtonHooks g_hooks;

} // namespace

void SetTutorialButtonHooks(const TutorialButtonHooks& hooks)
{
    g_hooks = hooks;
}

bool IsButtonLockedByTutorial(std::int32_t id)
{
    return GetLocalPlayerState().exists && IsTutorial() && g_hooks.isLocked != nullptr && g_hooks.isLocked(id);
}

void NoteTutorialButtonClick(std::int32_t id)
{
    if (IsTutorial() && g_hooks.clicked != nullptr) {
        g_hooks.clicked(id);
    }
}

/** @file TutorialButtons.h What the interface buttons ask of the tutorial kept in the local player: which buttons its step locks, and which was clicked last. */
#pragma once

#include <cstdint>

/// The tutorial and the local player live above the buttons: while a tutorial step
/// runs, the player installs its answers here and removes them (null) when it goes.
struct TutorialButtonHooks {
    bool (*isLocked)(std::int32_t id) = nullptr;   ///< the step keeps the button disabled
    void (*clicked)(std::int32_t id) = nullptr;    ///< the player notes the last click
};

void SetTutorialButtonHooks(const TutorialButtonHooks& hooks);

/// In a tutorial game with a local player, the locked list holds the id; with no
/// answer installed no button is locked.
bool IsButtonLockedByTutorial(std::int32_t id);

/// In a tutorial game, tells the local player the id of the button just clicked.
void NoteTutorialButtonClick(std::int32_t id);

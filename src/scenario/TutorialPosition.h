/** @file TutorialPosition.h How far the tutorial of a tutorial game has come, as the save code writes and reads it. */
#pragma once

#include <cstdint>

/// The tutorial lives in the local player, above the save code: while it exists it
/// installs its answers here and removes them (null) when it goes.
struct TutorialPositionHooks {
    std::int32_t (*partsStarted)() = nullptr; ///< the parts it has taken so far
    void (*restore)(std::int32_t n) = nullptr; ///< back to the part that ran with n started
};

void SetTutorialPositionHooks(const TutorialPositionHooks& hooks);

/// The parts the tutorial has started; 0 while no tutorial lives.
std::int32_t GetTutorialPartsStarted();
/// A saved game's count handed to the tutorial; nothing while no tutorial lives.
void RestoreTutorialPosition(std::int32_t n);

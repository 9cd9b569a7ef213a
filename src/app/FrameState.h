/** @file FrameState.h What the frames, the window procedure and the shutdown keep between frames. */
#pragma once

#include "drawing/CImage.h"

#include <cstdint>
#include <memory>

/// The process's frame state.
struct FrameState {
    /// A game frame has run since the front end was last active.
    bool gameFrame = false;
    /// The clock's total ticks at the last ping.
    std::int32_t lastPingTick = 0;
    /// The clock's total ticks when the previous game frame had sent its messages: the
    /// players' silence grows by the ticks since.
    std::int32_t lastFrameTick = 0;
    bool frameBusy = false;
    /// The load screen while a game is built or waited for.
    std::unique_ptr<CImage> loadImage;
    /// The last activation the window was told of.
    bool active = true;
    bool shutdown = false;
    /// The menu's first frame has been shown; it is told once a run.
    bool menuShown = false;
    /// While non-zero the mouse's buttons and wheel post nothing: the input sets it so
    /// that a click which closed something does not reach what lies under it.
    std::int32_t mouseBlockCount = 0;
};

FrameState& GetFrameState();

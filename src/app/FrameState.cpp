/** @file FrameState.cpp What the frames, the window procedure and the shutdown keep between frames. */
#include "app/FrameState.h"

FrameState& GetFrameState()
{
    static FrameState state;
    return state;
}

/** @file AutosaveWait.h How many year ends the local player waits between autosaves. */
#pragma once

#include <cstdint>

/// The year ends to wait after a save for the settings' autosave choice (0 never, the
/// settings hold no other than 0..4). The frame's correction counts choice 1 as 0:
/// the countdown it sets is lowered once more before the next year end, so choice 1
/// saves at every year end from the first.
std::int32_t AutosaveWait(std::int32_t choice, bool correction);

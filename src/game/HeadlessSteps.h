/** @file HeadlessSteps.h The steps by which a game runs without display: what the start-up box and the clock would post. */
#pragma once

class CTQGame;

/// What the end of a frame does: every due event, the network's out-list, the frame's
/// tick (25) to the system, processed at once, and a pending save. A client's frame is
/// this alone, the day coming from the host.
void RunFrameEnd(CTQGame& game);

/// Posts the start event of the game's timer (261), as closing the start-up box does,
/// and runs it with the end of a frame.
void StartGameTimer(CTQGame& game);

/// One game day as the host's clock makes it: the day step of one day to the client
/// identity, then every due event, the network's out-list, the frame's tick (25) and a
/// pending save, as the end of a frame does; so the tick comes once per day step.
void StepOneDay(CTQGame& game);

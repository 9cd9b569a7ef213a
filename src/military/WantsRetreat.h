/** @file WantsRetreat.h Whether the computer player commanding an army wants its side to leave a battle. */
#pragma once

#include <functional>

class CTQUnit;

/// The computer players stand above the armies: while they exist they install the
/// question put to an army's agent each round of its battle, and take it back (null)
/// when they go. Non-zero means the agent wants its side to retreat.
using WantsRetreatQuery = std::function<int(const CTQUnit& army)>;
void SetWantsRetreatQuery(WantsRetreatQuery query);

/// The installed answer for the army; 0 (stay) while none is installed or the army
/// has no agent.
int WantsRetreat(const CTQUnit& army);

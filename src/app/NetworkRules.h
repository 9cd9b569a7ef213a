/** @file NetworkRules.h What a frame tells the other machines of a session, the ping, and what it makes of their silence, the lag window. */
#pragma once

/// Once more than 100 clock ticks (1.5 s) have passed since the last ping, a ping (269)
/// goes to the network with this machine's session index. A tick count below the last
/// ping's (a new clock) starts the count again from 0 and sends nothing.
void ApplyPingRule();

/// The ticks since the previous game frame added to the silence of the session's other
/// players: while one of them is silent for more than 999 ticks the lag window is open
/// (opened when there is none) and lagging; once none is, an open window is told that
/// the lag is over. A tick count below the previous frame's (a new clock) adds nothing.
void ApplyLagRule();

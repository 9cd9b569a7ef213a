/** @file NetworkRules.h What a frame tells the other machines of a session: the ping. */
#pragma once

/// Once more than 100 clock ticks (1.5 s) have passed since the last ping, a ping (269)
/// goes to the network with this machine's session index. A tick count below the last
/// ping's (a new clock) starts the count again from 0 and sends nothing.
void ApplyPingRule();

/** @file InputRoutingStandIn.h Stand-in of the interface's routing of the player's input: the mini map, then the map. */
#pragma once

class CTQEvent;

/// Stand-in until the interface routes the input: what the input events' handler
/// (`CTQInputEvent::SetInputHandler`) is today. In a game frame the mini map is offered
/// the input first, its clicks centring the view; what it takes lies over the map, so
/// the map beneath does not see it; the rest goes to the map (the arrow keys, the zoom
/// keys and the colours' reload). While the front end is open, nothing takes input.
/// The answer is the taker's, 0 when none took it.
int OfferInputToMap(CTQEvent* input);

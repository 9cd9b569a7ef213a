/** @file CTQInputEvent.h A mouse or key input of the player, as the window hands it to the game. */
#pragma once

#include "events/CTQEventTemplate.h"
#include "events/SystemReceivers.h"

struct CTQInputEventData : EventRecord<CTQInputEventData> {
    static constexpr Field<FieldI32> code{20};
    static constexpr Field<FieldU32> param{24};
    static constexpr Field<FieldI32> x{28};
    static constexpr Field<FieldI32> y{32};
    static constexpr auto kRecord = DescribeRecord(code, param, x, y);
};

/// Built by the window procedure and the input's poll with a zero date and the system
/// as receiver; it never leaves this machine.
class CTQInputEvent : public CTQEventTemplate<CTQInputEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;

    /// Hands the input to the installed handler, the interface's routing, and answers
    /// what it answers; nothing else sees it. 0 while no handler is installed.
    int Process() override;

    /// The interface installs its routing of the player's input; empty, input reaches nobody.
    static void SetInputHandler(EventHook handler);
};

/// Whether the event is a mouse or key input ("_CTQEVT_MOUSEWHEEL_" to
/// "_CTQEVT_KEYUP_"), whose point a window shifts into its own coordinates.
bool IsInputEvent(const CTQEvent& event);

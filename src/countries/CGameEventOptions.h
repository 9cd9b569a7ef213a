/** @file CGameEventOptions.h What a computer country asks of a scripted game event when it chooses one of its options. */
#pragma once

#include "core/TQEventScope.h"
#include "data/CTQID.h"

/// A scripted game event as a computer country sees it when the event happens to it:
/// its id and how much the computer likes each of its four options for the scope. The
/// scripted events, a layer above the countries, fill it in.
class CGameEventOptions {
public:
    static constexpr int kOptionCount = 4;

    virtual ~CGameEventOptions() = default;

    virtual CTQID GetEventId() const = 0;
    /// The computer's weight of option 0..3 for the scope; 0 or more.
    virtual float GetOptionWeight(int option, const TQEventScope& scope) const = 0;
};

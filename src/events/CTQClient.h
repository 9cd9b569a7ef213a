/** @file CTQClient.h The client identity, which applies the host's day steps on every machine. */
#pragma once

#include "core/CIdentity.h"

#include <cstdint>

/// The identity under the client id (8, 1), present on every machine. The host's
/// day steps are addressed to it, so each machine walks through the same days in
/// the same order; it also keeps how the game ended for this machine.
class CTQClient : public CIdentity {
public:
    /// Carries the client id; end code 0.
    CTQClient();

    /// The day step moves the clock on one day at a time, with a day event for each
    /// day; a scripted event to execute goes to the game-event server; the winner's
    /// announcement stops the clock and keeps the end code. The result is 3 for a
    /// dropped player, else 0.
    int HandleEvent(CTQEvent* event) override;

    /// How the game ended here: 0 quit, 1 eliminated, 2 winner.
    std::int32_t GetEndCode() const { return endCode_; }

private:
    /// Applies a day step of `days` days.
    static void StepDays(std::int32_t days);

    std::int32_t endCode_ = 0;
};

/// The client identity; null while none exists.
CTQClient* GetClient();
/// Makes a fresh client identity (deleting any earlier one) and returns it.
CTQClient* CreateClient();
/// Deletes the client identity and clears the pointer.
void DeleteClient();

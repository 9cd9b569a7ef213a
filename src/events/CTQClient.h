/** @file CTQClient.h The client identity, which applies the host's day steps on every machine. */
#pragma once

#include "core/CIdentity.h"

#include <cstdint>

/// What the client identity hands on to the parts of the game above it: the network
/// session's player slots and the front end's end box. Each part installs its answers
/// while it exists and removes them (null) when it goes; an event whose part is missing
/// changes nothing there.
struct ClientHooks {
    /// A ping came from the player of the session slot: his silence drops by 100 ticks.
    void (*reducePlayerLag)(std::int32_t slot) = nullptr;
    /// The player of the session slot is out of the game.
    void (*dropPlayerInGame)(std::int32_t slot) = nullptr;
    /// Opens the end box for the local player's country with the winner's number.
    void (*openEndBox)(std::int32_t winner) = nullptr;
};

/// The process's client hooks.
ClientHooks& GetClientHooks();

/// The identity under the client id (8, 1), present on every machine. The host's
/// day steps are addressed to it, so each machine walks through the same days in
/// the same order; it also keeps how the game ended for this machine.
class CTQClient : public CIdentity {
public:
    /// Carries the client id; end code 0.
    CTQClient();

    /// The day step moves the clock on one day at a time, with a day event for each
    /// day; a scripted event to execute goes to the game-event server; the winner's
    /// announcement stops the clock, opens the end box and keeps the end code; a ping
    /// lowers its player's silence and a dropped player leaves the game, both in the
    /// session. The result is 3 for a dropped player, else 0.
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

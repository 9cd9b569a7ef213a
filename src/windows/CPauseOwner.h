/** @file CPauseOwner.h What the pause handler asks of the local player that owns it. */
#pragma once

#include <cstdint>

/// The local player as its pause handler sees it: the local player fills it in, and
/// until it exists a stand-in does.
class CPauseOwner {
public:
    virtual ~CPauseOwner() = default;
    /// The pause button goes back up: this machine's pause has been told to everyone.
    virtual void ReleasePauseButton() = 0;
    /// An event window or a question box holds the game.
    virtual bool IsDialogOpen() const = 0;
    /// This machine's player's slot in the session.
    virtual std::uint32_t GetSessionSlot() const = 0;
    /// Whether the country of the session slot's player is this player's own country.
    virtual bool IsOwnCountryAtSlot(std::uint32_t slot) const = 0;
};

/** @file ControllerTable.h Who plays each country slot: a computer, this machine's player, another machine's, or the rebels. */
#pragma once

#include "core/CountrySlots.h"

#include <cstdint>

/// The controllers a country slot can have; the country object made for a slot takes
/// its class from its entry.
enum CountryController : std::uint32_t {
    kComputerController = 0,
    kLocalPlayerController = 1,  ///< the player at this machine
    kRemotePlayerController = 2, ///< a player at another machine of the session
    kRebelController = 4,        ///< the rebels' slot alone
};

/// Whether a person plays under the controller, at this machine or another.
inline bool IsHumanController(std::uint32_t controller)
{
    return controller == kLocalPlayerController || controller == kRemotePlayerController;
}

/// The controller of the slot; a slot outside 0..1422 is played by no person.
std::uint32_t GetCountryController(std::int32_t slot);
/// The slot that the player at this machine plays; -1 when he plays none.
std::int32_t GetLocalPlayerSlot();
/// Sets the controller of a slot 0..1422; other slots are refused.
void SetCountryController(std::int32_t slot, std::uint32_t controller);
/// Every slot to the computer, then the rebels' slot to the rebels. The callers then
/// enter the human players' countries.
void ResetCountryControl();

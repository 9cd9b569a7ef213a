/** @file ControllerTable.cpp The controller of each country slot. */
#include "core/ControllerTable.h"

#include "core/TagTable.h"

#include <array>

namespace {

// Keeps one controller value per country slot in a process-wide array that starts with every slot
// at the computer's value, 0. Access by slot goes through one range check, so a slot outside the
// table reads as the computer's and a write to it is dropped.
std::array<std::uint32_t, kCountrySlotCount> g_controllers = {};

bool IsSlot(std::int32_t slot)
{
    return slot >= 0 && slot < kCountrySlotCount;
}

} // namespace

std::uint32_t GetCountryController(std::int32_t slot)
{
    return IsSlot(slot) ? g_controllers[static_cast<std::size_t>(slot)] : kComputerController;
}

std::int32_t GetLocalPlayerSlot()
{
    for (std::int32_t slot = 0; slot < kCountrySlotCount; ++slot) {
        if (g_controllers[static_cast<std::size_t>(slot)] == kLocalPlayerController) {
            return slot;
        }
    }
    return -1;
}

void SetCountryController(std::int32_t slot, std::uint32_t controller)
{
    if (IsSlot(slot)) {
        g_controllers[static_cast<std::size_t>(slot)] = controller;
    }
}

void ResetCountryControl()
{
    // The fill must come first, since it also overwrites slot 1422.
    g_controllers.fill(kComputerController);
    g_controllers[kRebelSlot] = kRebelController;
}

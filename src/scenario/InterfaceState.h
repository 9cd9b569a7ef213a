/** @file InterfaceState.h What the "interface" section of a single-player game file keeps beside the map view: the control groups. */
#pragma once

#include "data/CTQID.h"

#include <array>
#include <cstdint>
#include <vector>

/// The local player's ten control groups, which the "interface" section sets while a
/// game file is read (its map centre and zoom go to the map view) and which the player
/// keeps as his own. Group 0 is the one the file names "group1", group 9 the one it
/// names "group0".
struct InterfaceState {
    static constexpr std::size_t kGroupCount = 10;

    std::array<std::vector<CTQID>, kGroupCount> groups;
};

/// The process's interface state.
InterfaceState& GetInterfaceState();
/// Back to empty groups.
void ResetInterfaceState();

/** @file InterfaceState.h What the "interface" section of a single-player game file restores beside the map view: the tutorial step and the control groups. */
#pragma once

#include "data/CTQID.h"

#include <array>
#include <cstdint>
#include <vector>

/// Stand-in until the local player arrives: his tutorial step and his ten control
/// groups, which the "interface" section sets while a game file is read (its map
/// centre and zoom go to the map view). Group 0 is the one the file names "group1",
/// group 9 the one it names "group0".
struct InterfaceState {
    static constexpr std::size_t kGroupCount = 10;

    std::int32_t tutorialStep = 0;
    std::array<std::vector<CTQID>, kGroupCount> groups;
};

/// The process's interface state.
InterfaceState& GetInterfaceState();
/// Back to no tutorial step and empty groups.
void ResetInterfaceState();

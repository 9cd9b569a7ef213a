/** @file CDisbandCommander.h What a disband confirmation asks of the local player once confirmed. */
#pragma once

#include <cstdint>

/// The local player's disband commands: 0 the selected unit, 1 the selection as the
/// player's command numbers them.
class CDisbandCommander {
public:
    virtual ~CDisbandCommander() = default;
    /// Carries out the disband command for the player's current selection.
    virtual void RunDisbandCommand(std::int32_t command) = 0;
};

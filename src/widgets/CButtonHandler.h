/** @file CButtonHandler.h What an interface button tells of a completed click: its owner's command for the button's id. */
#pragma once

#include <cstdint>

/// The owner of interface buttons (the local player, a window) carries out the command
/// of each button it handles; the buttons themselves change no game state.
class CButtonHandler {
public:
    virtual ~CButtonHandler() = default;
    /// The command of the button with the id; whether it changed anything.
    virtual int OnButton(std::int32_t id) = 0;
};

/** @file MessageHistoryBand.h The message history as the interface offers it input, draws it and adds its lines. */
#pragma once

#include <cstdint>

class CTQEvent;

/// The band of history lines at the bottom of the game screen, as the interface uses it.
class MessageHistoryBand {
public:
    virtual ~MessageHistoryBand() = default;
    virtual int HandleEvent(CTQEvent* event) = 0;
    virtual int Draw(std::int32_t pass) = 0;
    /// A new line; the type is -1 for lines that do not come from the message handler.
    virtual void AddEntry(const char* text, std::int32_t messageType) = 0;
    /// The shown flag set aside when the chat box opened, back in force.
    virtual void RestoreShown() = 0;
};

/// The game's history installs itself with each game and removes itself (null) when it
/// goes; without one no line is kept.
void SetMessageHistoryBand(MessageHistoryBand* history);
MessageHistoryBand* GetMessageHistoryBand();

/** @file ChatRecipients.h The network session's players as a chat line is sent to them. */
#pragma once

#include "data/CTQID.h"

#include <cstdint>

/// The session's player table as the chat reads it: in session order, each player's
/// country and whether the chat box marked him as a recipient of the line.
class ChatRecipients {
public:
    virtual ~ChatRecipients() = default;
    virtual std::int32_t GetPlayerCount() const = 0;
    /// This machine's player: the sender of its chat lines.
    virtual std::int32_t GetLocalIndex() const = 0;
    virtual CTQID GetPlayerCountry(std::int32_t index) const = 0;
    virtual bool IsMarked(std::int32_t index) const = 0;
};

/// The session lends its table while it exists (null when it goes); without one a line
/// reaches nobody.
void SetChatRecipients(const ChatRecipients* recipients);
const ChatRecipients* GetChatRecipients();

/** @file RecordedCharacterMessages.h The character messages posted for the local player, kept as they came for a test to read. */
#pragma once

#include "realm/CharacterMessages.h"

#include <cstdint>
#include <string>
#include <vector>

/// One message posted for the local player: type, country slot and its texts.
struct RecordedCharacterMessage {
    std::int32_t type;
    std::int32_t country;
    std::vector<std::string> texts;
    bool operator==(const RecordedCharacterMessage&) const = default;
};

/// The messages recorded since the test last cleared them.
inline std::vector<RecordedCharacterMessage>& RecordedCharacterMessages()
{
    static std::vector<RecordedCharacterMessage> messages;
    return messages;
}

/// A poster for `SetCharacterMessagePoster` that records each message with the texts it was given.
inline void RecordCharacterMessage(std::int32_t type, std::int32_t country, const CharacterMessageTexts& texts)
{
    RecordedCharacterMessage message{type, country, {}};
    for (const char* text : texts) {
        if (text != nullptr) {
            message.texts.emplace_back(text);
        }
    }
    RecordedCharacterMessages().push_back(message);
}

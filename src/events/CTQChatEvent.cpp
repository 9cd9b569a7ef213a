/** @file CTQChatEvent.cpp Building a chat line's record and reading its text back. */
#include "events/CTQChatEvent.h"
#include "events/EventTypes.h"

#include <algorithm>
#include <cstring>

namespace {

/// The length field counts the text and its zero.
std::uint32_t ChatLength(const char* text, std::uint32_t most)
{
    const std::size_t characters = text != nullptr ? std::strlen(text) : 0;
    return static_cast<std::uint32_t>(std::min<std::size_t>(characters + 1, most));
}

} // namespace

CTQChatEvent::CTQChatEvent(const char* text, std::int32_t sender, const CTQID& receiver)
    : CTQEventTemplate(ArrayRecord{CountedSize(ChatLength(text, MaxEntries()))})
{
    const std::uint32_t length = ChatLength(text, MaxEntries());
    SetType(APPMSG_CHATSTRING);
    SetReceiver(receiver);
    Set(Data::sender, static_cast<std::uint32_t>(sender));
    Set(Data::length, static_cast<std::uint16_t>(length));
    // The record is all zero, so the text's zero is in place already.
    if (length > 1) {
        std::memcpy(GetData() + Data::text.offset, text, length - 1);
    }
}

std::string_view CTQChatEvent::GetText() const
{
    const std::span<const std::uint8_t> bytes = EntryBytes();
    const char* text = reinterpret_cast<const char*>(bytes.data());
    return std::string_view(text, strnlen(text, bytes.size()));
}

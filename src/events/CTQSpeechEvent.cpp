/** @file CTQSpeechEvent.cpp Building a voice block's record. */
#include "events/CTQSpeechEvent.h"
#include "events/EventTypes.h"

#include <algorithm>
#include <cstring>

// Copies a block of bytes behind its value and length, with one capped count deciding the record's
// size, the length field and the copy.
CTQSpeechEvent::CTQSpeechEvent(std::span<const std::uint8_t> bytes, std::uint32_t value, const CTQID& receiver)
    : CTQEventTemplate(ArrayRecord{CountedSize(std::min<std::uint32_t>(bytes.size(), MaxEntries()))})
{
    const std::uint32_t length = std::min<std::uint32_t>(bytes.size(), MaxEntries());
    SetType(APPMSG_NETSPEECH);
    SetReceiver(receiver);
    Set(Data::value, value);
    Set(Data::length, static_cast<std::uint16_t>(length));
    // An empty span may hold a null pointer, which memcpy must not be given even for zero bytes.
    if (length > 0) {
        std::memcpy(GetData() + Data::bytes.offset, bytes.data(), length);
    }
}

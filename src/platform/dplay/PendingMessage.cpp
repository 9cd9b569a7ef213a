/** @file PendingMessage.cpp Copies of the messages that wait for local players. */
#include "platform/dplay/PendingMessage.h"

#include <cstring>
#include <type_traits>

namespace Tarsk {

// Builds self-contained copies of messages, so that nothing in a queued message depends on the
// caller's memory. User messages copy their bytes through the base class; system messages go
// through a record that is turned into bytes, with DPID_SYSMSG as the sender. Records that carry
// names also need their pointers redirected to owned copies, which System does for the create and
// destroy messages.
PendingMessage::PendingMessage(const std::uint8_t* bytes, std::uint32_t size, Windows::DPID sender,
                               std::int32_t receiver)
    : MessageBuffer(CopyOf{}, bytes, size), senderId_(sender), receiver_(receiver)
{
}

template <class Record>
std::unique_ptr<PendingMessage> PendingMessage::System(Record record, std::int32_t receiver)
{
    // Padding bytes would have no defined value, and the memcpy below would carry them into the
    // message.
    static_assert(std::has_unique_object_representations_v<Record>, "a system message's bytes all have values");
    // The names are copied first, so that the copied record can point at them.
    std::array<std::unique_ptr<std::string>, 2> names;
    // The record is a by-value copy, so redirecting its pointers leaves the caller's record alone.
    char** pointers[2] = {&record.dpnName.lpszShortNameA, &record.dpnName.lpszLongNameA};
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (*pointers[i] != nullptr) {
            // Each string has its own heap object because the pointer must survive the move into
            // names_: moving a unique_ptr leaves the string, and so its characters, at the same
            // address, even for a short text held inside the string object.
            names[i] = std::make_unique<std::string>(*pointers[i]);
            *pointers[i] = names[i]->data();
        }
    }
    std::uint8_t bytes[sizeof record];
    std::memcpy(bytes, &record, sizeof record);
    auto message = std::make_unique<PendingMessage>(bytes, static_cast<std::uint32_t>(sizeof record), Windows::DPID_SYSMSG,
                                                    receiver);
    // The message's bytes already hold the addresses of these strings, so ownership has to pass to
    // the message before it is returned.
    message->names_ = std::move(names);
    return message;
}

std::unique_ptr<PendingMessage> PendingMessage::CreatePlayer(Windows::DPMSG_CREATEPLAYERORGROUP record,
                                                             std::int32_t receiver)
{
    return System(record, receiver);
}

std::unique_ptr<PendingMessage> PendingMessage::DestroyPlayer(Windows::DPMSG_DESTROYPLAYERORGROUP record,
                                                              std::int32_t receiver)
{
    return System(record, receiver);
}

// This record has no name pointers to redirect, so it bypasses System and names_ stays empty.
std::unique_ptr<PendingMessage> PendingMessage::SessionLost(std::int32_t receiver)
{
    const Windows::DPMSG_SESSIONLOST record;
    std::uint8_t bytes[sizeof record];
    std::memcpy(bytes, &record, sizeof record);
    return std::make_unique<PendingMessage>(bytes, static_cast<std::uint32_t>(sizeof record), Windows::DPID_SYSMSG, receiver);
}

} // namespace Tarsk

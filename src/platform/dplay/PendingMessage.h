/** @file PendingMessage.h A message waiting for a local player until Receive hands it out. */
#pragma once

#include "platform/dplay/DirectPlay.h"
#include "platform/dplay/MessageBuffer.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace Tarsk {

/// A copy of one message for one local player, with the id of its sender (DPID_SYSMSG
/// for a system message) and the player-table index of its receiver. A system message names
/// players through pointers: they point at name copies the message owns, so they stay
/// valid for as long as the message lives.
class PendingMessage : public MessageBuffer {
public:
    /// A user message: a copy of its bytes.
    PendingMessage(const std::uint8_t* bytes, std::uint32_t size, Windows::DPID sender, std::int32_t receiver);

    static std::unique_ptr<PendingMessage> CreatePlayer(Windows::DPMSG_CREATEPLAYERORGROUP record,
                                                        std::int32_t receiver);
    static std::unique_ptr<PendingMessage> DestroyPlayer(Windows::DPMSG_DESTROYPLAYERORGROUP record,
                                                         std::int32_t receiver);
    static std::unique_ptr<PendingMessage> SessionLost(std::int32_t receiver);

    /// The sender's id as it was when the message came: a player who has left since
    /// is still the sender of what he sent before.
    Windows::DPID GetSenderId() const { return senderId_; }
    std::int32_t GetReceiver() const { return receiver_; }

private:
    /// A system record copied whole, after its name pointers have been set to the copies.
    template <class Record>
    static std::unique_ptr<PendingMessage> System(Record record, std::int32_t receiver);

    /// Copies of the short and long names, or none.
    std::array<std::unique_ptr<std::string>, 2> names_;
    Windows::DPID senderId_;
    std::int32_t receiver_;
};

} // namespace Tarsk

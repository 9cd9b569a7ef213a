/** @file CTQEvent.cpp The header of an event's record and the hand-over to receivers. */
#include "events/CTQEvent.h"

#include "core/CIdentity.h"
#include "core/CTQDynamicObject.h"
#include "core/CTQStaticObject.h"
#include "core/WellKnownIds.h"
#include "data/ByteOrder.h"
#include "events/EventRouter.h"

CTQEvent::~CTQEvent() = default;

std::uint32_t CTQEvent::GetSize() const
{
    return kHeaderSize;
}

CTQID CTQEvent::GetSender() const
{
    return CTQID{};
}

int CTQEvent::SendToIdentity(CIdentity& receiver)
{
    return receiver.HandleEvent(this);
}

int CTQEvent::SendToStaticObject(CTQStaticObject& receiver)
{
    return receiver.HandleEvent(this);
}

int CTQEvent::SendToDynamicObject(CTQDynamicObject& receiver)
{
    return receiver.HandleEvent(this);
}

int CTQEvent::Process()
{
    TraceProcessing(*this);
    const CTQID receiver = GetReceiver();
    // Addressed to nobody: this is also how the pending events of an annexed country die.
    if (receiver == kNullId) {
        return 0;
    }
    if (GetSendToNet()) {
        QueueNetworkCopy(*this);
    }
    if (!GetProcessLocal()) {
        return 0;
    }
    // Every player of this machine is its system: a chat line or notice to all players
    // reaches the front end's pages before a game and the interface in one, as the
    // system's events do; no object bears the all-players id.
    return receiver == kSystemId || receiver == kAllPlayersId ? RouteSystemEvent(this) : RouteObjectEvent(this);
}

void CTQEvent::SetType(std::uint32_t type)
{
    if (data_ == nullptr) {
        return;
    }
    StoreU32(data_ + kTypeOffset, type);
}

CDate CTQEvent::GetDate() const
{
    if (data_ == nullptr) {
        return CDate();
    }
    return CDate(static_cast<std::int8_t>(data_[kDayOffset]), static_cast<std::int8_t>(data_[kMonthOffset]),
                 LoadI16(data_ + kYearOffset));
}

void CTQEvent::SetDate(const CDate& date)
{
    if (data_ == nullptr) {
        return;
    }
    data_[kDayOffset] = static_cast<std::uint8_t>(date.day);
    data_[kMonthOffset] = static_cast<std::uint8_t>(date.month);
    StoreI16(data_ + kYearOffset, date.year);
}

CTQID CTQEvent::GetReceiver() const
{
    if (data_ == nullptr) {
        return CTQID{};
    }
    return CTQID{LoadU16(data_ + kReceiverTypeOffset), LoadI32(data_ + kReceiverNumberOffset)};
}

void CTQEvent::SetReceiver(const CTQID& receiver)
{
    if (data_ == nullptr) {
        return;
    }
    StoreU16(data_ + kReceiverTypeOffset, receiver.type);
    StoreI32(data_ + kReceiverNumberOffset, receiver.number);
}

/** @file CTQEvent.h The base of every game event: a record with a type, a date and a receiver. */
#pragma once

#include "core/CDate.h"
#include "data/ByteOrder.h"
#include "data/CTQID.h"

#include <cstdint>

class CIdentity;
class CTQStaticObject;
class CTQDynamicObject;

/// A game event. Every event owns one data record: a byte image that starts with
/// the common header (type, date, receiver) and goes on with the fields of its type.
/// The image is what copies, the network and the factory move around, so its
/// offsets and widths are fixed and its numbers are stored little-endian; the
/// header accessors below read and write the image, never a struct laid over it.
class CTQEvent {
public:
    /// Offsets of the common header in every record.
    static constexpr std::uint32_t kTypeOffset = 0;
    /// The date: bytes 4 to 7 belong to the date object and carry no game data.
    static constexpr std::uint32_t kDayOffset = 8;
    static constexpr std::uint32_t kMonthOffset = 9;
    static constexpr std::uint32_t kYearOffset = 10;
    static constexpr std::uint32_t kReceiverTypeOffset = 12;
    static constexpr std::uint32_t kReceiverNumberOffset = 16;
    /// The size of the header, and of a record that is nothing but the header.
    static constexpr std::uint32_t kHeaderSize = 20;

    CTQEvent() = default;
    virtual ~CTQEvent();

    // An event owns its record; copies are made deliberately by the typed classes.
    CTQEvent(const CTQEvent&) = delete;
    CTQEvent& operator=(const CTQEvent&) = delete;

    /// Record size in bytes: the bare header here; typed events give their record's.
    virtual std::uint32_t GetSize() const;
    /// The record's type word. Inline and not virtual: every handler asks it of every
    /// event it is handed, and no event keeps its type anywhere but in its record.
    std::uint32_t GetType() const { return data_ != nullptr ? LoadU32(data_ + kTypeOffset) : 0; }
    /// The country or server on whose behalf the event acts; the null id by default.
    virtual CTQID GetSender() const;
    /// Hands the event to the receiver's handler and returns its result.
    virtual int SendToIdentity(CIdentity& receiver);
    virtual int SendToStaticObject(CTQStaticObject& receiver);
    virtual int SendToDynamicObject(CTQDynamicObject& receiver);
    /// Routes the event to its receiver and, where asked, to the network.
    virtual int Process();

    // The header of an event without a record (an empty raw event) reads as zero and
    // ignores writes.
    void SetType(std::uint32_t type);
    CDate GetDate() const;
    void SetDate(const CDate& date);
    CTQID GetReceiver() const;
    void SetReceiver(const CTQID& receiver);

    /// Whether processing must also hand a copy to the network.
    bool GetSendToNet() const { return sendToNet_ != 0; }
    void SetSendToNet(bool on) { sendToNet_ = on ? 1 : 0; }
    /// Whether processing must hand the event to its receiver on this machine.
    bool GetProcessLocal() const { return processLocal_ != 0; }
    void SetProcessLocal(bool on) { processLocal_ = on ? 1 : 0; }

    /// Where the event came from: the session slot of the machine that sent it, or
    /// kLocalOrigin for an event posted on this machine (by its player or a computer
    /// player), which is trusted. The origin is no part of the record and never
    /// travels, but every copy of the event keeps it: a copy of a received event is
    /// still held to the machine that sent it.
    static constexpr std::int32_t kLocalOrigin = -1;
    std::int32_t GetOrigin() const { return origin_; }
    void SetOrigin(std::int32_t sessionSlot) { origin_ = sessionSlot; }
    bool IsLocalOrigin() const { return origin_ == kLocalOrigin; }

    /// The record's byte image, GetSize bytes long; null only for a raw event that
    /// has not been filled yet.
    const std::uint8_t* GetData() const { return data_; }
    std::uint8_t* GetData() { return data_; }

protected:
    /// The record; owned by the derived class, which also releases it.
    std::uint8_t* data_ = nullptr;
    std::uint32_t sendToNet_ = 0;
    std::uint32_t processLocal_ = 1;
    std::int32_t origin_ = kLocalOrigin;
};

class CTQNetEvent;    // the raw network event (events/CTQNetEvent.h)
class CTQInputEvent;  // the mouse and key input event (events/CTQInputEvent.h)

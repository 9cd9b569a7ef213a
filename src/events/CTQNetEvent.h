/** @file CTQNetEvent.h The raw network form of an event: a length word and a byte copy of its record. */
#pragma once

#include "events/CTQEvent.h"

#include <cstddef>
#include <cstdint>
#include <memory>

/// The copy of an event that travels between machines. Its buffer holds the length
/// word (the record's size + 2, 16 bits, little-endian), two bytes without meaning,
/// then the record from offset 4; the network reader returns buffers of the same
/// form. The record is the event's byte image as it stands, so a raw event can be
/// turned back into the typed event of its id (CreateEventFromNet).
class CTQNetEvent : public CTQEvent {
public:
    /// The length word counts the record and the word itself.
    static constexpr std::uint32_t kLengthWordSize = 2;
    /// Where the record starts in the buffer.
    static constexpr std::uint32_t kRecordOffset = 4;

    /// How a raw event goes to every player of the session.
    using SendToAll = bool (*)(CTQNetEvent& event);
    /// The session stands above the events: it installs its sender when it is made
    /// and removes it (null) when it goes. Without one nothing is sent.
    static void SetSessionSender(SendToAll send);

    /// An empty raw event; SetFromEvent or SetFromBuffer fills it.
    CTQNetEvent() = default;
    ~CTQNetEvent() override;

    /// The length word minus 2, as a 16-bit value; 0 while empty.
    std::uint32_t GetSize() const override;
    /// Hands the raw event to the session's sender while a session is connected. 0.
    int Process() override;

    /// Fills the raw event with a copy of the event's record, and takes its origin. 1;
    /// 0 when the event has no record, one shorter than the header or one too large
    /// for the length word, and the raw event stays empty.
    int SetFromEvent(const CTQEvent& event);
    /// Fills the raw event with a copy of a received buffer of `size` bytes. 1; 0 when
    /// the buffer is shorter than its length word says or holds less than a record
    /// header, and the raw event stays empty.
    int SetFromBuffer(const std::uint8_t* raw, std::size_t size);

    /// The whole buffer (length word, two bytes, record); null while empty.
    const std::uint8_t* GetBuffer() const { return buffer_.get(); }
    /// Bytes of the buffer: the length word + 2 rounded up to 4, and more for a copy
    /// made from an event.
    std::uint32_t GetBufferSize() const { return bufferSize_; }

private:
    void Clear();

    std::unique_ptr<std::uint8_t[]> buffer_;
    std::uint32_t bufferSize_ = 0;
};

/** @file CTQNetEvent.cpp Copying records into and out of raw network buffers. */
#include "events/CTQNetEvent.h"

#include "core/GameState.h"
#include "data/ByteOrder.h"

#include <cstring>

namespace {

/// The largest length word.
constexpr std::uint32_t kMostLength = 0xFFFF;

CTQNetEvent::SendToAll g_sessionSender = nullptr;

} // namespace

void CTQNetEvent::SetSessionSender(SendToAll send)
{
    g_sessionSender = send;
}

CTQNetEvent::~CTQNetEvent() = default;

std::uint32_t CTQNetEvent::GetSize() const
{
    if (buffer_ == nullptr) {
        return 0;
    }
    // Cannot wrap: both fill methods refuse a record shorter than the header, so a stored length
    // word is at least 22.
    return static_cast<std::uint16_t>(LoadU16(buffer_.get()) - kLengthWordSize);
}

int CTQNetEvent::Process()
{
    if (IsSessionConnected() && g_sessionSender != nullptr) {
        g_sessionSender(*this);
    }
    return 0;
}

int CTQNetEvent::SetFromEvent(const CTQEvent& event)
{
    Clear();
    const std::uint32_t size = event.GetSize();
    // A record shorter than its header is no event: its receiver and type cannot be read.
    if (event.GetData() == nullptr || size < kHeaderSize || size + kLengthWordSize > kMostLength) {
        return 0;
    }
    // The length word leaves out the two bytes before the record, so the extra 4 make room for
    // them. A 22-byte record has length 24, which is already a multiple of 4, yet it ends at
    // offset 26; the buffer gets 28.
    bufferSize_ = RoundUpToFour(size + kLengthWordSize) + 4;
    buffer_ = std::make_unique<std::uint8_t[]>(bufferSize_);
    StoreU16(buffer_.get(), static_cast<std::uint16_t>(size + kLengthWordSize));
    std::memcpy(buffer_.get() + kRecordOffset, event.GetData(), size);
    data_ = buffer_.get() + kRecordOffset;
    origin_ = event.GetOrigin();
    return 1;
}

int CTQNetEvent::SetFromBuffer(const std::uint8_t* raw, std::size_t size)
{
    Clear();
    if (raw == nullptr || size < kLengthWordSize) {
        return 0;
    }
    const std::uint32_t length = LoadU16(raw);
    // The bytes needed are the length word plus 2: a bare 20-byte header has length 22 and takes
    // 24 bytes. Bytes of the input beyond that are not copied.
    if (length < kHeaderSize + kLengthWordSize || length + kLengthWordSize > size) {
        return 0;
    }
    bufferSize_ = RoundUpToFour(length + kLengthWordSize);
    buffer_ = std::make_unique<std::uint8_t[]>(bufferSize_);
    std::memcpy(buffer_.get(), raw, length + kLengthWordSize);
    data_ = buffer_.get() + kRecordOffset;
    return 1;
}

void CTQNetEvent::Clear()
{
    buffer_.reset();
    bufferSize_ = 0;
    // The record pointer aims into the buffer just released, so it must go with it.
    data_ = nullptr;
}

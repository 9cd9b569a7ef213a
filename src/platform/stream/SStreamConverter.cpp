/** @file SStreamConverter.cpp A stream that filters another one, behind a 4-byte header. */
#include "platform/stream/SStreamConverter.h"

#include "platform/stream/StreamErrors.h"

#include <new>

namespace Tarsk {

// Holds what converters share: the inner stream, its header and a scratch buffer. Attach comes
// first, since Inner throws noStream until a stream is there.
std::int32_t SStreamConverter::Length()
{
    return Inner().Length() - kHeaderSize;
}

void SStreamConverter::Attach(std::unique_ptr<SStream> inner)
{
    // Stored before the header step, which reaches it through Inner. A null stream counts as
    // reading, so ReadHeader then throws noStream.
    inner_ = std::move(inner);
    writing_ = inner_ != nullptr && inner_->IsWriting();
    if (writing_) {
        WriteHeader();
    } else {
        ReadHeader();
    }
}

void SStreamConverter::ReadHeader()
{
    std::uint8_t header[kHeaderSize];
    Inner().Read(header, sizeof header, nullptr);
}

SStream& SStreamConverter::Inner()
{
    if (!inner_) {
        throw noStream();
    }
    return *inner_;
}

std::uint8_t* SStreamConverter::WorkBuffer(std::size_t count)
{
    // The buffer grows and never shrinks; a later, larger request may move it, so the pointer
    // should not be kept.
    if (work_.size() < count) {
        try {
            work_.resize(count);
        } catch (const std::bad_alloc&) {
            throw outOfMemory();
        }
    }
    return work_.data();
}

} // namespace Tarsk

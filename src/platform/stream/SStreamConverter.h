/** @file SStreamConverter.h A stream that filters another one, behind a 4-byte header. */
#pragma once

#include "platform/stream/SStream.h"

#include <memory>
#include <vector>

namespace Tarsk {

/// Owns the stream it filters. The plain converter only reports a length; a kind of
/// converter adds reading and writing of its own.
class SStreamConverter : public SStream {
public:
    static constexpr std::int32_t kHeaderSize = 4;

    SStreamConverter() = default;

    /// The inner stream's length without the header; `noStream` without one.
    std::int32_t Length() override;

    /// Takes the inner stream and its direction: a writing one gets the header, of a
    /// reading one the header is skipped.
    virtual void Attach(std::unique_ptr<SStream> inner);
    /// Skips the header's bytes; `noStream` without an inner stream.
    virtual void ReadHeader();
    virtual void WriteHeader() {}

protected:
    SStream& Inner();
    /// The work buffer, at least count bytes long.
    std::uint8_t* WorkBuffer(std::size_t count);

private:
    std::unique_ptr<SStream> inner_;
    std::vector<std::uint8_t> work_;
};

} // namespace Tarsk

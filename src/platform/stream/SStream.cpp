/** @file SStream.cpp The kit's abstract byte stream. */
#include "platform/stream/SStream.h"

#include "platform/stream/StreamErrors.h"

namespace Tarsk {

// Whatever a derived stream leaves out ends here and throws, whatever the arguments. SFile
// replaces all five operations; SStreamConverter replaces Length alone, so its Tell and Seek
// throw.
void SStream::Read(void*, std::size_t, std::size_t*)
{
    throw notSupported();
}

void SStream::Write(const void*, std::size_t, std::size_t*)
{
    throw notSupported();
}

std::int32_t SStream::Length()
{
    throw notSupported();
}

std::int32_t SStream::Tell()
{
    throw notSupported();
}

void SStream::Seek(std::int32_t, int)
{
    throw notSupported();
}

} // namespace Tarsk

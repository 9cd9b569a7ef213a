/** @file MessageBuffer.cpp Bounded writing and reading of a network message. */
#include "platform/dplay/MessageBuffer.h"

#include "platform/shell/TarskAssert.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>

// Bounded message storage with one position shared by reading and writing. A default-built buffer
// owns writable storage and its size grows with each write; the other two constructors leave
// writable_ null, so Write refuses and only Read moves the position. The position never passes the
// size, nor the size the capacity, which the bounds checks rely on.
MessageBuffer::MessageBuffer() : owned_(BIG_ENOUGH), writable_(owned_.data()), bytes_(owned_.data()),
                                 capacity_(BIG_ENOUGH)
{
}

MessageBuffer::MessageBuffer(const std::uint8_t* bytes, std::uint32_t size)
    : mSize(bytes != nullptr ? size : 0), bytes_(bytes), capacity_(mSize)
{
}

// The header declares mSize before owned_ and capacity_, so it is already set when their
// initializers use it. Null bytes give an empty message whatever the size says.
MessageBuffer::MessageBuffer(CopyOf, const std::uint8_t* bytes, std::uint32_t size)
    : mSize(bytes != nullptr ? size : 0), owned_(bytes, bytes + mSize), bytes_(owned_.data()), capacity_(mSize)
{
    CheckSize(mSize);
}

bool MessageBuffer::CheckSize(std::uint64_t size)
{
    if (size <= BIG_ENOUGH) {
        return true;
    }
    Tarsk::ReportAssert("mSize <= BIG_ENOUGH", __FILE__, __LINE__);
    std::fprintf(stderr,
                 "Message bigger than BIG_ENOUGH!!! Size = %" PRIu64 ". You're probably writing over some memory right now.\n",
                 size);
    return false;
}

bool MessageBuffer::Write(const std::uint8_t* bytes, std::uint32_t count)
{
    // Subtracting keeps a huge count from wrapping: at position 10, a count of 0xFFFFFFFF added to
    // it would give 9 and seem to fit.
    if (writable_ == nullptr || count > capacity_ - position_) {
        return false;
    }
    if (count > 0) {
        std::memcpy(writable_ + position_, bytes, count);
    }
    position_ += count;
    mSize = position_;
    return true;
}

bool MessageBuffer::WriteByte(std::uint8_t value)
{
    return Write(&value, 1);
}

bool MessageBuffer::Read(std::uint8_t* out, std::uint32_t count)
{
    // This is the same subtraction as in Write, against the bytes in use and not the capacity.
    if (count > mSize - position_) {
        return false;
    }
    if (count > 0) {
        std::memcpy(out, bytes_ + position_, count);
    }
    position_ += count;
    return true;
}

bool MessageBuffer::ReadByte(std::uint8_t& out)
{
    return Read(&out, 1);
}

bool MessageBuffer::ReadCheckToken(std::uint8_t token)
{
    // The zero is what gets printed as read when the message has already ended. A byte that
    // mismatches stays taken, since ReadByte has advanced the position.
    std::uint8_t read = 0;
    const bool ended = !ReadByte(read);
    if (!ended && read == token) {
        return true;
    }
    std::fprintf(stderr, "Token test failed!!! Expected %d, read %d\n", token, read);
    if (ended) {
        std::fputs("Read attempt after end of message!!\n", stderr);
    }
    return false;
}

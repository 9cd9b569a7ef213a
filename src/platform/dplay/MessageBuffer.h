/** @file MessageBuffer.h The buffer a network message is written into or read from. */
#pragma once

#include <cstdint>
#include <vector>

/// A message's bytes with a position that writing or reading advances. A buffer for
/// writing owns a fresh storage of BIG_ENOUGH bytes; a buffer for reading looks at
/// received bytes that stay the caller's, or owns a copy of them. None ever goes past
/// its bytes: a write that would not fit and a read of more than is left do nothing and
/// answer false, so a message from another machine can claim what it likes without harm.
class MessageBuffer {
public:
    /// The capacity of a message: no message is longer.
    static constexpr std::uint32_t BIG_ENOUGH = 8192;

    /// An empty message to write, with its own storage of BIG_ENOUGH bytes.
    MessageBuffer();
    /// A received message of `size` bytes to read; the bytes must outlive the buffer.
    MessageBuffer(const std::uint8_t* bytes, std::uint32_t size);
    /// A copy of `size` bytes to read, owned by the buffer; a size past BIG_ENOUGH is
    /// reported (CheckSize), the copy is whole all the same.
    struct CopyOf {};
    MessageBuffer(CopyOf, const std::uint8_t* bytes, std::uint32_t size);
    virtual ~MessageBuffer() = default;

    MessageBuffer(const MessageBuffer&) = delete;
    MessageBuffer& operator=(const MessageBuffer&) = delete;

    /// False for a message longer than BIG_ENOUGH, which is reported ("mSize <= BIG_ENOUGH")
    /// and printed ("Message bigger than BIG_ENOUGH!!! Size = %d. ...").
    static bool CheckSize(std::uint64_t size);

    /// Appends the bytes at the position; false, and nothing written, when they do not fit.
    bool Write(const std::uint8_t* bytes, std::uint32_t count);
    bool WriteByte(std::uint8_t value);

    /// Takes the next `count` bytes; false, and nothing taken, when fewer are left.
    bool Read(std::uint8_t* out, std::uint32_t count);
    bool ReadByte(std::uint8_t& out);
    /// Takes the next byte, which must be `token`. A mismatch prints "Token test
    /// failed!!! Expected %d, read %d\n", and a message that ends before its token
    /// prints "Read attempt after end of message!!\n" as well; both answer false.
    bool ReadCheckToken(std::uint8_t token);

    /// The storage's first byte.
    const std::uint8_t* GetStorage() const { return bytes_; }
    /// Bytes written so far, or read so far.
    std::uint32_t GetPosition() const { return position_; }
    /// Bytes that reading has not reached yet.
    std::uint32_t GetRemaining() const { return mSize - position_; }
    /// Bytes in use: those written so far, or the size of the received message.
    std::uint32_t GetSize() const { return mSize; }

private:
    std::uint32_t mSize = 0;
    std::vector<std::uint8_t> owned_;
    std::uint8_t* writable_ = nullptr; ///< null for a received message
    const std::uint8_t* bytes_ = nullptr;
    std::uint32_t capacity_ = 0;
    std::uint32_t position_ = 0;
};

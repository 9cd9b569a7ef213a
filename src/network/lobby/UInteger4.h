/** @file UInteger4.h An unsigned 32-bit number as the lobby sends it: most significant byte first. */
#pragma once

#include <array>
#include <cstdint>

/// The four bytes of a number of a lobby call's arguments or of the channel directory.
class UInteger4 {
public:
    static constexpr int kSize = 4;

    UInteger4() = default;
    explicit UInteger4(std::uint32_t value);
    /// The number whose four bytes start at bytes.
    static UInteger4 FromBytes(const std::uint8_t* bytes);

    std::uint32_t ToInteger() const;
    const std::uint8_t* Bytes() const { return bytes_.data(); }

private:
    std::array<std::uint8_t, kSize> bytes_{};
};

/** @file CBorderBitmap.h The one-bit border map of the whole world that the map-building tool fills. */
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

/// 9472 x 6016 bits: a set bit is a border pixel or, once filled, a pixel that a
/// province took. Held in memory as 64-bit words so that the fill skips clear
/// pixels 64 at a time.
///
/// The raw file form, which the demo-world generator writes: 6016 rows from y 0
/// (north) to 6015, each of 1184 bytes, no header, no padding; byte i of a row holds
/// x = 8i .. 8i + 7 with x = 8i in its most significant bit (bit 7). A set bit is a
/// border. 7,122,944 bytes in all.
class CBorderBitmap {
public:
    static constexpr std::size_t kRowBytes = 1184;
    static constexpr std::size_t kRawFileSize = kRowBytes * 6016;

    /// Every pixel clear.
    CBorderBitmap();

    bool IsSet(std::int32_t x, std::int32_t y) const;
    void Set(std::int32_t x, std::int32_t y);
    /// Sets the pixels left..right (both included) of row y.
    void SetSpan(std::int32_t y, std::int32_t left, std::int32_t right);
    /// The clear pixels around the clear pixel (x, y) up to the nearest set pixel on
    /// each side or the map edge, as the first and last column of the run. The row
    /// does not wrap here: the fill carries provinces across the seam itself.
    void FindClearRun(std::int32_t x, std::int32_t y, std::int32_t& left, std::int32_t& right) const;
    /// The first clear pixel of row y at x or east of it; 9472 when there is none.
    std::int32_t FindNextClear(std::int32_t x, std::int32_t y) const;

    /// Takes the raw file form; fatal when the size is not 7,122,944 bytes.
    void SetFromRaw(std::span<const std::uint8_t> bytes, const char* name);
    /// Reads the raw file form from a plain path; fatal when it cannot.
    void LoadRawFile(const std::string& path);
    /// The raw file form.
    std::vector<std::uint8_t> EncodeRaw() const;

private:
    static constexpr std::size_t kRowWords = 148;

    std::uint64_t& Word(std::int32_t x, std::int32_t y) { return words_[y * kRowWords + x / 64]; }
    std::uint64_t Word(std::int32_t x, std::int32_t y) const { return words_[y * kRowWords + x / 64]; }

    std::vector<std::uint64_t> words_; ///< row by row; pixel x in bit x % 64 of word x / 64
};

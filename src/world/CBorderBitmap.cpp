/** @file CBorderBitmap.cpp The one-bit border map of the whole world that the map-building tool fills. */
#include "world/CBorderBitmap.h"

#include "data/FatalError.h"
#include "world/MapFiles.h"

#include <algorithm>
#include <bit>

// Packs the map into 64-bit words, 148 to a row, so that spans and searches handle many pixels at
// once. The searches mask off the part of the first word on the wrong side of x, then step word by
// word without leaving the row. SetFromRaw and EncodeRaw convert between the words and the file's
// bytes, whose bit order is the reverse of the one in memory. Callers must pass x in 0..9471 and y
// in 0..6015.
CBorderBitmap::CBorderBitmap() : words_(kRowWords * kMapHeight, 0)
{
}

bool CBorderBitmap::IsSet(std::int32_t x, std::int32_t y) const
{
    return ((Word(x, y) >> (x % 64)) & 1U) != 0;
}

void CBorderBitmap::Set(std::int32_t x, std::int32_t y)
{
    Word(x, y) |= std::uint64_t {1} << (x % 64);
}

void CBorderBitmap::SetSpan(std::int32_t y, std::int32_t left, std::int32_t right)
{
    for (std::int32_t x = left; x <= right;) {
        const std::int32_t bit = x % 64;
        const std::int32_t last = std::min(right, x - bit + 63);
        const std::int32_t width = last - x + 1;
        // A full word is a case of its own, since shifting a 64-bit value by 64 is undefined. For
        // the span 60..70 the first pass sets 4 bits from bit 60, the second 7 bits from bit 0 of
        // the next word.
        const std::uint64_t bits = width == 64 ? ~std::uint64_t {0} : ((std::uint64_t {1} << width) - 1);
        Word(x, y) |= bits << bit;
        x = last + 1;
    }
}

void CBorderBitmap::FindClearRun(std::int32_t x, std::int32_t y, std::int32_t& left, std::int32_t& right) const
{
    const std::uint64_t* row = &words_[y * kRowWords];
    std::size_t word = static_cast<std::size_t>(x / 64);
    // Drops the bits west of x, so the lowest one left is the nearest set pixel. Were (x, y)
    // itself set, the run would come out empty, as x + 1..x - 1.
    std::uint64_t bits = row[word] & (~std::uint64_t {0} << (x % 64));
    while (bits == 0 && word + 1 < kRowWords) {
        bits = row[++word];
    }
    right = bits == 0 ? kMapWidth - 1 : static_cast<std::int32_t>(word * 64) + std::countr_zero(bits) - 1;

    word = static_cast<std::size_t>(x / 64);
    const std::int32_t bit = x % 64;
    bits = row[word] & (bit == 63 ? ~std::uint64_t {0} : ((std::uint64_t {2} << bit) - 1));
    while (bits == 0 && word > 0) {
        bits = row[--word];
    }
    left = bits == 0 ? 0 : static_cast<std::int32_t>(word * 64) + 64 - std::countl_zero(bits);
}

std::int32_t CBorderBitmap::FindNextClear(std::int32_t x, std::int32_t y) const
{
    const std::uint64_t* row = &words_[y * kRowWords];
    std::size_t word = static_cast<std::size_t>(x / 64);
    std::uint64_t clear = ~row[word] & (~std::uint64_t {0} << (x % 64));
    while (clear == 0 && word + 1 < kRowWords) {
        clear = ~row[++word];
    }
    return clear == 0 ? kMapWidth : static_cast<std::int32_t>(word * 64) + std::countr_zero(clear);
}

void CBorderBitmap::SetFromRaw(std::span<const std::uint8_t> bytes, const char* name)
{
    if (bytes.size() != kRawFileSize) {
        FatalError("Border bitmap %s holds %zu bytes, %zu expected (%d x %d pixels, one bit each)", name,
            bytes.size(), kRawFileSize, kMapWidth, kMapHeight);
    }
    // The loop below adds bits but clears none, so the former picture has to go first.
    std::fill(words_.begin(), words_.end(), 0);
    // The file puts the westmost pixel of a byte in its top bit; the words hold it lowest.
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == 0) {
            continue;
        }
        for (std::size_t bit = 0; bit < 8; ++bit) {
            if ((bytes[i] & (0x80U >> bit)) != 0) {
                // Byte 9 holding 0x80 is pixel 72 of row 0: word 1, bit 8.
                words_[i / 8] |= std::uint64_t {1} << ((i % 8) * 8 + bit);
            }
        }
    }
}

void CBorderBitmap::LoadRawFile(const std::string& path)
{
    std::vector<std::uint8_t> bytes;
    if (!ReadPlainFile(path, bytes)) {
        FatalError("Border bitmap %s could not be read", path.c_str());
    }
    SetFromRaw(bytes, path.c_str());
}

std::vector<std::uint8_t> CBorderBitmap::EncodeRaw() const
{
    std::vector<std::uint8_t> bytes(kRawFileSize, 0);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // The cast keeps the lowest 8 of the shifted bits, which are the pixels of byte i.
        const auto bits = static_cast<std::uint8_t>(words_[i / 8] >> ((i % 8) * 8));
        if (bits == 0) {
            continue;
        }
        for (std::size_t bit = 0; bit < 8; ++bit) {
            if ((bits & (1U << bit)) != 0) {
                bytes[i] |= static_cast<std::uint8_t>(0x80U >> bit);
            }
        }
    }
    return bytes;
}

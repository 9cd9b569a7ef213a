/** @file BitmapBytes.h Bitmap files written byte by byte for the tests of the picture readers. */
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

/// The fields of a bitmap file a test sets; the rest are 0.
struct BitmapBytes {
    std::int32_t width = 1;
    std::int32_t height = 1;
    std::uint16_t bits = 8;
    std::uint32_t compression = 0;
    std::uint32_t infoSize = 40;
    std::uint32_t colours = 0;  ///< colours used
    std::string magic = "BM";
    std::string masks;          ///< bit-field masks, placed right after the first 40 header bytes
    std::string table;          ///< colour table bytes
    std::string pixels;         ///< pixel data as stored
    std::int64_t offset = -1;   ///< pixel data offset; -1 puts the pixels right behind the table

    /// The whole file.
    std::string Encode() const
    {
        std::string header;
        Put(header, infoSize);
        Put(header, static_cast<std::uint32_t>(width));
        Put(header, static_cast<std::uint32_t>(height));
        header += std::string("\x01\x00", 2);
        header += static_cast<char>(bits & 0xFF);
        header += static_cast<char>(bits >> 8);
        Put(header, compression);
        header.append(12, '\0'); // image size, resolutions
        Put(header, colours);
        Put(header, 0);
        header += masks;
        if (header.size() < infoSize && infoSize < 4096) {
            header.resize(infoSize, '\0');
        }
        const std::uint32_t start = static_cast<std::uint32_t>(14 + header.size() + table.size());
        std::string file = magic;
        Put(file, static_cast<std::uint32_t>(start + pixels.size()));
        Put(file, 0);
        Put(file, offset < 0 ? start : static_cast<std::uint32_t>(offset));
        return file + header + table + pixels;
    }

    static void Put(std::string& bytes, std::uint32_t value)
    {
        for (int i = 0; i < 4; ++i) {
            bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
        }
    }
};

/// Bytes as written in a test: {0x12, 0x00} and the like.
inline std::string Bytes(std::initializer_list<int> values)
{
    std::string bytes;
    for (int value : values) {
        bytes += static_cast<char>(value);
    }
    return bytes;
}

/// A colour table whose entry i is the grey (i, i, i), so that a picture's index reads as its colour.
inline std::string GreyRampTable()
{
    std::string table;
    for (int i = 0; i < 256; ++i) {
        table += std::string{static_cast<char>(i), static_cast<char>(i), static_cast<char>(i), '\0'};
    }
    return table;
}

/// An 8-bit square picture of one index over the grey ramp.
inline std::string FlatGreyPicture(std::int32_t side, std::uint8_t index)
{
    BitmapBytes file;
    file.width = side;
    file.height = side;
    file.colours = 256;
    file.table = GreyRampTable();
    file.pixels.assign(static_cast<std::size_t>(side * ((side + 3) / 4 * 4)), static_cast<char>(index));
    return file.Encode();
}

/** @file ScreenFile.cpp The screen of a virtual X server as its frame-buffer file keeps it, and the colours the game's pixels show as there. */
#include "app/ScreenFile.h"

#include <fstream>
#include <string>

namespace {

// Reads four bytes, most significant first, without a bounds check: the caller makes sure that at
// + 4 lies within the bytes.
std::uint32_t BigEndian(const std::string& bytes, std::size_t at)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        // The cast keeps a byte of 0x80 or more from being sign-extended over the bits already
        // gathered.
        value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
    }
    return value;
}

// Adding 15, half of 31 rounded down, makes the division round to the nearest: 128 gives five =
// 16, then 4095 / 31 = 132.
std::uint32_t Widened(std::uint8_t channel)
{
    const std::uint32_t five = channel >> 3U;
    return (five * 255 + 15) / 31;
}

} // namespace

std::uint32_t ScreenFile::At(std::int32_t x, std::int32_t y) const
{
    // The signs are tested first, since a negative coordinate cast to unsigned would become a huge
    // one.
    if (x < 0 || y < 0 || static_cast<std::uint32_t>(x) >= width || static_cast<std::uint32_t>(y) >= height) {
        return 0;
    }
    const std::size_t at = static_cast<std::size_t>(y) * width + static_cast<std::size_t>(x);
    return at < pixels.size() ? pixels[at] : 0;
}

ScreenFile ReadScreenFile(const std::filesystem::path& path)
{
    // Read at once: a screen is some megabytes, polled many times a second.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    // Opened at its end, the file tells its size here; one that did not open leaves no bytes and
    // so returns the empty screen below.
    std::string bytes(in ? static_cast<std::size_t>(in.tellg()) : 0, '\0');
    in.seekg(0);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    ScreenFile screen;
    if (bytes.size() < 100) {
        return screen;
    }
    const std::uint32_t headerSize = BigEndian(bytes, 0);
    // The header's fields are big-endian whatever this one says; it gives the byte order of the
    // pixels alone.
    const bool littleEndian = BigEndian(bytes, 28) == 0;
    const std::uint32_t width = BigEndian(bytes, 16);
    const std::uint32_t height = BigEndian(bytes, 20);
    const std::uint32_t bytesPerLine = BigEndian(bytes, 48);
    const std::uint32_t colours = BigEndian(bytes, 76);
    // The colour map, 12 bytes an entry, lies between the header and the pixels.
    const std::size_t start = headerSize + 12 * static_cast<std::size_t>(colours);
    // A header that promises more than the file holds is a file caught half written.
    if (start + static_cast<std::size_t>(bytesPerLine) * height > bytes.size() || bytesPerLine < 4 * width) {
        return screen;
    }
    // Set only after the checks, so a rejected file stays 0 x 0 and At answers 0 everywhere.
    screen.width = width;
    screen.height = height;
    screen.pixels.reserve(static_cast<std::size_t>(width) * height);
    for (std::uint32_t y = 0; y < height; ++y) {
        for (std::uint32_t x = 0; x < width; ++x) {
            const std::size_t at = start + static_cast<std::size_t>(y) * bytesPerLine + 4 * static_cast<std::size_t>(x);
            std::uint32_t pixel = 0;
            for (std::size_t i = 0; i < 4; ++i) {
                // Little-endian bytes 30 20 10 00 are taken from the last back, giving 0x102030.
                pixel = pixel << 8 | static_cast<std::uint8_t>(bytes[at + (littleEndian ? 3 - i : i)]);
            }
            screen.pixels.push_back(pixel & 0xFFFFFF);
        }
    }
    return screen;
}

std::uint32_t Shown(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    return Widened(red) << 16U | Widened(green) << 8U | Widened(blue);
}

// Places off the image count as colour 0, as At reads them; a box with right < left or bottom <
// top gives 0.
std::int32_t PixelsIn(const ScreenFile& screen, std::uint32_t colour, std::int32_t left, std::int32_t top,
                      std::int32_t right, std::int32_t bottom)
{
    std::int32_t count = 0;
    for (std::int32_t y = top; y <= bottom; ++y) {
        for (std::int32_t x = left; x <= right; ++x) {
            count += screen.At(x, y) == colour ? 1 : 0;
        }
    }
    return count;
}

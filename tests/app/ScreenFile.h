/** @file ScreenFile.h The screen of a virtual X server as its frame-buffer file keeps it, and the colours the game's pixels show as there. */
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

/// The 24-bit pixels of Xvfb's screen file (an XWD image), as 0xRRGGBB by the header's fields.
struct ScreenFile {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::vector<std::uint32_t> pixels;

    /// The pixel at (x, y); 0 off the image, or for a file read while the server wrote it.
    std::uint32_t At(std::int32_t x, std::int32_t y) const;
};

/// How many pixels of the box, inclusive, show the colour.
std::int32_t PixelsIn(const ScreenFile& screen, std::uint32_t colour, std::int32_t left, std::int32_t top,
                      std::int32_t right, std::int32_t bottom);

/// The screen file read whole; an empty screen when it cannot be read.
ScreenFile ReadScreenFile(const std::filesystem::path& path);

/// What a colour the game asks for shows as on the X screen. The game packs it into a
/// 16-bit RGB555 pixel (five bits a channel, the rest dropped), which the display hands
/// to OpenGL as a 1-5-5-5 texture; the 24-bit screen gets each channel widened back to
/// eight bits as the nearest of 255 / 31 steps (7 shows as 58, where repeating the top
/// bits would give 57).
std::uint32_t Shown(std::uint8_t red, std::uint8_t green, std::uint8_t blue);

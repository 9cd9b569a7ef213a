/** @file DemoMovie.h Movies of plain-coloured frames and a tone, written the same on every machine. */
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace moviegen {

using Colour = std::array<std::uint8_t, 3>;

/// What a movie shows and sounds: its frames in order, each one colour all over, shown
/// for 1 / framesPerSecond each; a sine tone of that pitch under them (none at 0).
struct MovieContent {
    int width = 0;
    int height = 0;
    int framesPerSecond = 0;
    std::vector<Colour> frames;
    int toneHz = 0;
};

/// Writes the movie into a MOV file: PNG-coded frames (lossless, so the colours
/// come back exactly) and 44100 Hz 16-bit stereo PCM. False, with a line on standard
/// error, when the encoder or the file fails.
bool WriteMovie(const std::filesystem::path& file, const MovieContent& content);

/// The demo's intro movie, "avi/game.mov", into the data folder: a second of red,
/// green and blue frames, 320 x 240, with a 440 Hz tone.
bool WriteDemoMovie(const std::filesystem::path& folder);

} // namespace moviegen

/** @file MovieFile.h A movie file read on: its pictures as RGBA at their times, its sound as the device takes it. */
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

namespace Tarsk {

/// One picture of the movie, top row first, 4 bytes a pixel (red, green, blue, alpha),
/// and the time into the movie it is shown at.
struct MoviePicture {
    std::uint32_t milliseconds = 0;
    std::vector<std::uint8_t> rgba;
};

/// The sound a movie is heard with: 44100 Hz, 16-bit stereo in this machine's order.
constexpr int kMovieSoundRate = 44100;
constexpr int kMovieSoundChannels = 2;

/// An opened movie: its container and the decoders of its first picture stream and its
/// first sound stream (a movie may have none).
class MovieFile {
public:
    /// Opens the movie at the game path. Throws osExcept: code -43 when there is no such
    /// file, "OpenMovieFile failed" when the file cannot be read, "NewMovieFromFile failed"
    /// when it holds no movie that can be played.
    explicit MovieFile(const char* path);
    ~MovieFile();
    MovieFile(const MovieFile&) = delete;
    MovieFile& operator=(const MovieFile&) = delete;

    int Width() const;
    int Height() const;
    /// How long the movie lasts, as its container says; 0 when it does not say.
    std::uint32_t Milliseconds() const;

    /// Back to the first picture.
    void Rewind();
    /// Reads one more piece of the file: its pictures are appended, its sound appended
    /// to the bytes. False once the whole movie has been read (nothing is appended then).
    bool ReadOn(std::deque<MoviePicture>& pictures, std::vector<std::uint8_t>& sound);

private:
    struct Streams;
    std::unique_ptr<Streams> streams_;
};

} // namespace Tarsk

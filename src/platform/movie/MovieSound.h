/** @file MovieSound.h A movie's sound track on an audio device of its own. */
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace Tarsk {

/// Opens an audio device for the movie's sound while it plays and closes it with the
/// object; without a device the movie plays silent.
class MovieSound {
public:
    MovieSound();
    ~MovieSound();
    MovieSound(const MovieSound&) = delete;
    MovieSound& operator=(const MovieSound&) = delete;

    /// Hands the bytes (44100 Hz 16-bit stereo) to the device behind what it holds, and
    /// empties them.
    void Queue(std::vector<std::uint8_t>& bytes);

private:
    SDL_AudioDeviceID device_ = 0;
};

} // namespace Tarsk

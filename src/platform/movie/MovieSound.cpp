/** @file MovieSound.cpp A movie's sound track on an audio device of its own. */
#include "platform/movie/MovieSound.h"

#include "platform/movie/MovieFile.h"

namespace Tarsk {

namespace {
constexpr Uint16 kDeviceFrames = 1024;
}

MovieSound::MovieSound()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = kMovieSoundRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = kMovieSoundChannels;
    wanted.samples = kDeviceFrames;
    // SDL converts to whatever the device takes.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device_ == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    SDL_PauseAudioDevice(device_, 0);
}

MovieSound::~MovieSound()
{
    if (device_ != 0) {
        SDL_CloseAudioDevice(device_);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void MovieSound::Queue(std::vector<std::uint8_t>& bytes)
{
    if (device_ != 0 && !bytes.empty()) {
        SDL_QueueAudio(device_, bytes.data(), static_cast<Uint32>(bytes.size()));
    }
    bytes.clear();
}

} // namespace Tarsk

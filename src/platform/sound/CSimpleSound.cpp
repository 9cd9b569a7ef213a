/** @file CSimpleSound.cpp The run's sound on SDL's mixer. */
#include "platform/sound/CSimpleSound.h"

#include "data/CFile.h"
#include "data/DataPath.h"
#include "platform/shell/LogChannel.h"
#include "platform/shell/StartupSettings.h"
#include "platform/shell/TarskAssert.h"
#include "platform/sound/WAVLoader.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <string>

namespace {

// Holds wave samples in numbered slots, plays each on the mixer channel of the same number, and
// runs one music track beside them. CreateSound makes the run's one object, whose constructor
// opens the device; if that fails, device_ stays false and the calls go on working without sound.
// Load converts a file to the device's format once, so Play only has to start the finished chunk.
// The playing flags are brought up to date when IsPlaying or IsMusicPlaying is asked, not by a
// callback.
constinit Tarsk::LogChannel soundLog("com.Marrowind.sound", nullptr, Tarsk::kDefaultLogLevel);

constexpr int kRate = 44100;
constexpr int kChannels = 2;
// At 44100 frames a second, 1024 frames are about 23 ms of sound per buffer.
constexpr int kChunkFrames = 1024;
constexpr std::uint32_t kFullVolume = 100;

std::unique_ptr<CSimpleSound> g_sound;

bool MusicOff()
{
    return Tarsk::RunningStartupSettings().musicOff;
}

/// The sample's frames in the device's format, or nothing when they cannot be read.
std::vector<std::uint8_t> DeviceFrames(WAVLoader& wave)
{
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    std::vector<std::uint8_t> frames(wave.GetDataSize());
    // The device is asked for its real format, which may differ from the one requested when it was
    // opened.
    if (Mix_QuerySpec(&rate, &format, &channels) == 0 || !wave.ReadData(frames.data(), 0, wave.GetDataSize())) {
        return {};
    }
    SDL_AudioCVT convert;
    // Wave files store 8-bit samples unsigned; any other width is taken as signed 16-bit.
    const SDL_AudioFormat from = wave.GetBitsPerSample() == 8 ? AUDIO_U8 : AUDIO_S16SYS;
    if (SDL_BuildAudioCVT(&convert, from, static_cast<Uint8>(wave.GetChannels()), static_cast<int>(wave.GetSampleRate()),
                          format, static_cast<Uint8>(channels), rate) < 0) {
        return {};
    }
    if (convert.needed == 0) {
        return frames;
    }
    convert.len = static_cast<int>(frames.size());
    // SDL converts in place, so the buffer must first grow to the largest size any step needs. For
    // example, 1000 bytes of 8-bit mono at 22050 Hz become about 8000 bytes of 16-bit stereo at
    // 44100 Hz. The pointer is taken after the resize, which may move the data.
    frames.resize(frames.size() * static_cast<std::size_t>(convert.len_mult));
    convert.buf = frames.data();
    if (SDL_ConvertAudio(&convert) != 0) {
        return {};
    }
    // Cuts off the working space, which would otherwise be played after the sample.
    frames.resize(static_cast<std::size_t>(convert.len_cvt));
    return frames;
}

} // namespace

int MixerVolume(std::uint32_t volume)
{
    return volume < kFullVolume ? static_cast<int>(volume / 2) : MIX_MAX_VOLUME;
}

CSimpleSound::CSimpleSound()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        soundLog.Error("No sound: %s", SDL_GetError());
        return;
    }
    Mix_Init(MIX_INIT_MP3);
    if (Mix_OpenAudio(kRate, AUDIO_S16SYS, kChannels, kChunkFrames) != 0) {
        soundLog.Error("No sound: %s", Mix_GetError());
        // Undoes the steps taken so far, since the destructor does nothing while device_ is false.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    // One channel for each slot lets a sample's id serve as its channel number.
    Mix_AllocateChannels(kSlots);
    device_ = true;
}

CSimpleSound::~CSimpleSound()
{
    if (!device_) {
        return;
    }
    // Everything is silenced before the chunks are freed, and chunks and music go before the mixer
    // is closed.
    Mix_HaltChannel(-1);
    for (Slot& slot : mSounds) {
        if (slot.chunk != nullptr) {
            Mix_FreeChunk(slot.chunk);
        }
        slot = Slot{};
    }
    FreeMusic();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Returns 0 for a bad id, a slot in use or a file that does not open. 1 means only that the file
// opened: without a device or with an unusable wave the slot keeps no chunk, and IsLoaded answers
// false.
int CSimpleSound::Load(std::int32_t id, const char* path, int)
{
    if (id < 0 || id >= kSlots) {
        Tarsk::ReportAssert("handle < NUM_BUFFERS_SOURCES", __FILE__, __LINE__);
        return 0;
    }
    Slot& slot = mSounds[static_cast<std::size_t>(id)];
    if (slot.chunk != nullptr) {
        Tarsk::ReportAssert("!mSounds[handle]", __FILE__, __LINE__);
        return 0;
    }
    WAVLoader wave(path, true);
    if (!wave.IsOpen()) {
        return 0;
    }
    slot.playing = false;
    if (!device_ || !wave.IsValid()) {
        return 1;
    }
    slot.pcm = DeviceFrames(wave);
    if (!slot.pcm.empty()) {
        // The mixer does not copy these bytes, so slot.pcm must stay unchanged for as long as the
        // chunk exists.
        slot.chunk = Mix_QuickLoad_RAW(slot.pcm.data(), static_cast<Uint32>(slot.pcm.size()));
    }
    return 1;
}

void CSimpleSound::Play(std::int32_t id, std::int32_t type, std::uint32_t, std::int32_t)
{
    // Tested before the arguments, so a run without sound does not report an assertion for every
    // empty slot.
    if (!device_) {
        return;
    }
    if (id < 0 || id >= kSlots) {
        Tarsk::ReportAssert("id < NUM_BUFFERS_SOURCES", __FILE__, __LINE__);
        return;
    }
    if (type != kOnce) {
        Tarsk::ReportAssert("type == _Once_", __FILE__, __LINE__);
        return;
    }
    Slot& slot = mSounds[static_cast<std::size_t>(id)];
    if (slot.chunk == nullptr) {
        Tarsk::ReportAssert("mSounds[id]", __FILE__, __LINE__);
        return;
    }
    // On its own channel the sample cuts itself off and starts again from its beginning.
    if (Mix_PlayChannel(id, slot.chunk, 0) == id) {
        slot.playing = true;
    }
}

void CSimpleSound::SetSoundVolume(std::int32_t id, std::uint32_t volume)
{
    if (IsLoaded(id)) {
        Mix_VolumeChunk(mSounds[static_cast<std::size_t>(id)].chunk, MixerVolume(volume));
    }
}

void CSimpleSound::SetVolume(std::uint32_t volume)
{
    // Reaches only the samples loaded so far; one loaded later starts at the mixer's full volume.
    for (Slot& slot : mSounds) {
        if (slot.chunk != nullptr) {
            Mix_VolumeChunk(slot.chunk, MixerVolume(volume));
        }
    }
    // The samples carry the volume now: what PlaySound hands on would only scale it again.
    CSound::SetVolume(MIX_MAX_VOLUME);
}

bool CSimpleSound::IsPlaying(std::int32_t id)
{
    if (!IsLoaded(id)) {
        return false;
    }
    Slot& slot = mSounds[static_cast<std::size_t>(id)];
    // A channel falls silent by itself at the sample's end, and the flag catches up here.
    if (slot.playing && Mix_Playing(id) == 0) {
        slot.playing = false;
    }
    return slot.playing;
}

bool CSimpleSound::IsLoaded(std::int32_t id) const
{
    // The range is tested first, so the array is never indexed with a bad id.
    return id >= 0 && id < kSlots && mSounds[static_cast<std::size_t>(id)].chunk != nullptr;
}

int CSimpleSound::PlayMusic(const char* path)
{
    if (MusicOff()) {
        return 0;
    }
    // The old track ends before the new path is checked, so a missing file leaves silence.
    FreeMusic();
    std::string name = path != nullptr ? path : "";
    ConvertPathSeparators(name.data());
    // Opening it enters the data folder, which the resolved path is relative to.
    if (!CFile::Exists(name.c_str())) {
        return 0;
    }
    const std::optional<std::string> file = ResolveDataPath(name, DataPathUse::Read);
    if (!file) {
        return 0;
    }
    if (device_) {
        music_ = Mix_LoadMUS(file->c_str());
        // With 0 loops the track plays once, which lets IsMusicPlaying turn false and the play
        // list move on.
        if (music_ != nullptr && Mix_PlayMusic(music_, 0) == 0) {
            musicPlaying_ = true;
        }
    }
    // The file was found; this says nothing about whether it is being heard.
    return 1;
}

void CSimpleSound::SetMusicVolume(std::uint32_t volume)
{
    if (music_ != nullptr) {
        Mix_VolumeMusic(MixerVolume(volume));
    }
}

bool CSimpleSound::IsMusicPlaying()
{
    if (musicPlaying_ && Mix_PlayingMusic() == 0) {
        musicPlaying_ = false;
    }
    return musicPlaying_;
}

void CSimpleSound::FreeMusic()
{
    if (music_ != nullptr) {
        Mix_HaltMusic();
        Mix_FreeMusic(music_);
        music_ = nullptr;
    }
    musicPlaying_ = false;
}

CSimpleSound* GetSound()
{
    return g_sound.get();
}

void SoundIdle()
{
    if (g_sound) {
        g_sound->SoundIdle();
    }
}

CSimpleSound* CreateSound()
{
    // The old object must be gone before the new one is built. Otherwise its destructor would run
    // after the new constructor and close the audio that had just been opened.
    g_sound.reset();
    g_sound = std::make_unique<CSimpleSound>();
    return g_sound.get();
}

void DeleteSound()
{
    g_sound.reset();
}

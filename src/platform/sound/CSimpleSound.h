/** @file CSimpleSound.h The run's sound: 128 sample slots and one music track on SDL's mixer. */
#pragma once

#include "platform/sound/CSound.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

struct Mix_Chunk;
struct _Mix_Music;

/// Slot n of the samples plays on mixer channel n, so a sample played again restarts
/// rather than sounds twice. Without an audio device the object stays silent: one
/// error line when it is made, then nothing plays.
class CSimpleSound : public CSound {
public:
    static constexpr std::int32_t kSlots = 128;

    CSimpleSound();
    ~CSimpleSound() override;

    CSimpleSound(const CSimpleSound&) = delete;
    CSimpleSound& operator=(const CSimpleSound&) = delete;

    int Load(std::int32_t id, const char* path, int flag) override;
    void Play(std::int32_t id, std::int32_t type, std::uint32_t volume, std::int32_t pan) override;
    void SetSoundVolume(std::int32_t id, std::uint32_t volume) override;
    /// Every loaded sample at that volume; what PlaySound hands on becomes full.
    void SetVolume(std::uint32_t volume) override;
    bool IsPlaying(std::int32_t id) override;

    /// Replaces the music by the track of that game path, started at once. 0 while music
    /// is off or when the file does not open; 1 otherwise, even when it holds no music.
    virtual int PlayMusic(const char* path);
    /// The volume of the current track; nothing without one.
    virtual void SetMusicVolume(std::uint32_t volume);
    virtual bool IsMusicPlaying();

    /// Playback time, each frame and between the steps of a long load: the mixer plays the
    /// samples and the music on SDL's own thread, so they need none.
    void SoundIdle() {}

    /// Whether slot id holds a playable sample.
    bool IsLoaded(std::int32_t id) const;
    bool HasDevice() const { return device_; }

private:
    struct Slot {
        Mix_Chunk* chunk = nullptr;
        std::vector<std::uint8_t> pcm; ///< the chunk's frames in the device's format
        bool playing = false;
    };
    void FreeMusic();

    bool device_ = false;
    std::array<Slot, kSlots> mSounds;
    _Mix_Music* music_ = nullptr;
    bool musicPlaying_ = false;
};

/// The mixer's volume (0..128) of a game volume: below 100 half the value, else full.
int MixerVolume(std::uint32_t volume);

/// The run's sound object; null before start-up makes it and after shutdown.
CSimpleSound* GetSound();
/// Makes the sound object, deleting any earlier one.
CSimpleSound* CreateSound();
void DeleteSound();
/// The run's sound object's SoundIdle, when one exists: what a long load calls between its steps.
void SoundIdle();

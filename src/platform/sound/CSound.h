/** @file CSound.h What the game asks of its sound: samples by number, their volume, whether one still plays. */
#pragma once

#include <cstdint>

/// The game-facing side of the sound object. A sample is known by its number, the slot
/// start-up loaded it into.
class CSound {
public:
    /// The one way a sample plays: from its start, once.
    static constexpr std::int32_t kOnce = 0;
    /// Pan of a sample played by PlaySound: the middle.
    static constexpr std::int32_t kCentre = 128;

    virtual ~CSound() = default;

    /// Opens the sample file into slot id; the flag is not used. 1 once the file was
    /// opened (the slot stays empty when it holds no playable sample), 0 when not.
    virtual int Load(std::int32_t id, const char* path, int flag) = 0;
    /// Plays sample id once, at the object's volume, in the middle.
    void PlaySound(std::int32_t id) { Play(id, kOnce, volume_, kCentre); }
    /// Starts sample id from its beginning; a sample still playing restarts.
    virtual void Play(std::int32_t id, std::int32_t type, std::uint32_t volume, std::int32_t pan) = 0;
    /// The volume of one sample: below 100 quieter, 100 or more full.
    virtual void SetSoundVolume(std::int32_t id, std::uint32_t volume) = 0;
    /// The volume every sample plays at.
    virtual void SetVolume(std::uint32_t volume) { volume_ = volume; }
    virtual bool IsPlaying(std::int32_t id) = 0;

    std::uint32_t GetVolume() const { return volume_; }

protected:
    std::uint32_t volume_ = 10000;
};

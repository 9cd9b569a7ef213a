/** @file CSimpleSound.h The run's sample player: the samples start-up loads, by number. */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// Stand-in until the sound system arrives: the real player opens each sample into the
/// slot of its number. No sound system exists yet, so it opens nothing, but it keeps
/// every sample it is asked to load, in order, so that the numbers by which the game
/// plays its sounds stand as start-up gives them.
class CSimpleSound {
public:
    /// One sample asked for: its number and its game path.
    struct Sample {
        std::int32_t id;
        std::string path;
        bool operator==(const Sample&) const = default;
    };

    /// Takes the sample of that number from the path; the flag is not used.
    void Load(std::int32_t id, const char* path, int flag);

    const std::vector<Sample>& GetLoaded() const { return loaded_; }

private:
    std::vector<Sample> loaded_;
};

/// The run's sample player; null before start-up makes it and after shutdown.
CSimpleSound* GetSound();
/// Makes the sample player, deleting any earlier one.
CSimpleSound* CreateSound();
void DeleteSound();

/** @file DemoSounds.h The demo data's sound: a short tone for each game sample, and two music tracks of known pitch. */
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace soundgen {

constexpr int kRate = 44100;

/// The pitch of the demo's music tracks, the first and the second of its list.
constexpr int kFirstTrackHz = 220;
constexpr int kSecondTrackHz = 880;

/// Frames of a sine tone, the same in both channels, as 16-bit stereo.
std::vector<std::int16_t> Tone(int hertz, int frames, int amplitude);

/// The bytes of a 44100 Hz 16-bit stereo WAVE file of those frames.
std::string WaveFile(const std::vector<std::int16_t>& stereo);

/// Writes the frames as an MP3 file; false (with a line on standard error) when the
/// encoder fails.
bool WriteMp3(const std::filesystem::path& file, const std::vector<std::int16_t>& stereo);

/// Every sample of the game under "sfx/wave", the play list "music/music.txt" and its
/// two tracks, into the folder. False when a file could not be written.
bool WriteDemoSounds(const std::filesystem::path& folder);

} // namespace soundgen

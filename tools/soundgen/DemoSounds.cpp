/** @file DemoSounds.cpp The demo data's sound. */
#include "DemoSounds.h"

#include "MediaWriter.h"
#include "platform/sound/GameSampleFiles.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <numbers>

namespace soundgen {

namespace {

// Makes sine tones as interleaved 16-bit stereo and writes them in two forms: game samples as WAV
// files assembled byte by byte, and music tracks as MP3 through FFmpeg. One entry point at the end
// writes the whole set and stops at the first file that fails.
constexpr int kChannels = 2;
/// A game sample: about 0.15 s.
constexpr int kSampleFrames = 6615;
// Amplitudes are peak values of a signed 16-bit sample and must stay within 32767.
constexpr int kSampleAmplitude = 8000;
/// A music track: four seconds.
constexpr int kTrackFrames = 4 * kRate;
constexpr int kTrackAmplitude = 12000;
constexpr std::int64_t kTrackBitRate = 128000;

// Gives the lowest bytes of the value, least significant first, as RIFF fields need: Le(0x1234, 2)
// is 0x34 and then 0x12.
std::string Le(std::uint32_t value, int bytes)
{
    std::string text;
    for (int i = 0; i < bytes; ++i) {
        text += static_cast<char>((value >> (8 * i)) & 0xFF);
    }
    return text;
}

bool WriteFile(const std::filesystem::path& file, const std::string& bytes)
{
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

// Feeds the samples to the encoder in frames of the codec's own size; only the last one may be
// shorter.
bool Encode(Container& container, StreamWriter& writer, const std::vector<std::int16_t>& stereo)
{
    const int frames = static_cast<int>(stereo.size() / kChannels);
    const int step = writer.codec->frame_size;
    for (int start = 0; start < frames; start += step) {
        // The encoder may still hold a reference to the buffer of the frame sent before, so it
        // must be made writable before new samples overwrite it.
        if (av_frame_make_writable(writer.frame) < 0) {
            return false;
        }
        const int count = std::min(step, frames - start);
        writer.frame->nb_samples = count;
        // The encoder takes a plane of 16-bit samples per channel.
        for (int channel = 0; channel < kChannels; ++channel) {
            auto* plane = reinterpret_cast<std::int16_t*>(writer.frame->data[channel]);
            for (int i = 0; i < count; ++i) {
                // The source alternates left and right: frame 2 of the right channel is at index 2
                // * 2 + 1 = 5.
                plane[i] = stereo[static_cast<std::size_t>((start + i) * kChannels + channel)];
            }
        }
        // The time stamp counts sample frames, which fits the codec's time base of one over the
        // sample rate.
        writer.frame->pts = start;
        if (!writer.Send(container, writer.frame)) {
            return false;
        }
    }
    // A null frame tells the encoder that the input is over, so that it gives out the packets it
    // has held back.
    return writer.Send(container, nullptr);
}

} // namespace

std::vector<std::int16_t> Tone(int hertz, int frames, int amplitude)
{
    std::vector<std::int16_t> stereo;
    stereo.reserve(static_cast<std::size_t>(frames * kChannels));
    for (int i = 0; i < frames; ++i) {
        // The product starts with a double, so hertz times the frame index cannot overflow an int.
        const double phase = 2.0 * std::numbers::pi * hertz * i / kRate;
        const auto value = static_cast<std::int16_t>(std::lround(amplitude * std::sin(phase)));
        stereo.push_back(value);
        stereo.push_back(value);
    }
    return stereo;
}

std::string WaveFile(const std::vector<std::int16_t>& stereo)
{
    std::string data;
    for (const std::int16_t value : stereo) {
        // The cast keeps the bit pattern of negative samples: -2 becomes 65534, stored as FE FF.
        data += Le(static_cast<std::uint16_t>(value), 2);
    }
    // PCM, channels, sample rate, bytes per second, bytes per frame and bits per sample: 16 bytes
    // together, the length given in the "fmt " header below.
    const std::string format = Le(1, 2) + Le(kChannels, 2) + Le(kRate, 4) + Le(kRate * kChannels * 2, 4) +
                               Le(kChannels * 2, 2) + Le(16, 2);
    const std::string chunks = "fmt " + Le(16, 4) + format + "data" + Le(static_cast<std::uint32_t>(data.size()), 4) + data;
    // The RIFF length also counts the four letters of "WAVE". For 6615 frames the data is 26460
    // bytes, the chunks 26492 and the length 26496.
    return "RIFF" + Le(static_cast<std::uint32_t>(chunks.size() + 4), 4) + "WAVE" + chunks;
}

bool WriteMp3(const std::filesystem::path& file, const std::vector<std::int16_t>& stereo)
{
    Container container;
    if (!container.Make("mp3", file)) {
        std::fprintf(stderr, "soundgen: no MP3 writer\n");
        return false;
    }
    StreamWriter writer;
    if (!writer.Open(container, AV_CODEC_ID_MP3, [](AVCodecContext& codec) {
            codec.sample_rate = kRate;
            codec.sample_fmt = AV_SAMPLE_FMT_S16P;
            codec.bit_rate = kTrackBitRate;
            codec.time_base = {1, kRate};
            av_channel_layout_default(&codec.ch_layout, kChannels);
        })) {
        std::fprintf(stderr, "soundgen: no MP3 encoder takes 16-bit stereo at %d Hz\n", kRate);
        return false;
    }
    // The frame is described only after the encoder is open, because its frame size is known from
    // then on. Format, sample count and channel layout must all be set before av_frame_get_buffer
    // can size the planes.
    AVFrame& frame = *writer.frame;
    frame.format = writer.codec->sample_fmt;
    frame.nb_samples = writer.codec->frame_size;
    frame.sample_rate = kRate;
    if (av_channel_layout_copy(&frame.ch_layout, &writer.codec->ch_layout) < 0 || av_frame_get_buffer(&frame, 0) < 0) {
        return false;
    }
    // The order is fixed: the container is started, then the packets go in, then the trailer
    // closes it. A failure skips the steps after it.
    if (!container.Start(file) || !Encode(container, writer, stereo) || av_write_trailer(container.format) < 0) {
        std::fprintf(stderr, "soundgen: %s could not be written\n", file.c_str());
        return false;
    }
    return true;
}

bool WriteDemoSounds(const std::filesystem::path& folder)
{
    int hertz = 300;
    for (const char* name : kGameSampleFiles) {
        std::string path = name;
        // The names use backslashes, which are turned into slashes so that their folders are
        // recognised on every platform.
        std::replace(path.begin(), path.end(), '\\', '/');
        if (!WriteFile(folder / path, WaveFile(Tone(hertz, kSampleFrames, kSampleAmplitude)))) {
            return false;
        }
        // Each sample sounds 25 Hz above the one before, so the third is at 350 Hz and they can be
        // told apart by ear.
        hertz += 25;
    }
    // The lines of the list match the track file names without their extension, so the two must be
    // changed together.
    return WriteFile(folder / "music" / "music.txt", "Low tone\r\nHigh tone\r\n") &&
           WriteMp3(folder / "music" / "Low tone.mp3", Tone(kFirstTrackHz, kTrackFrames, kTrackAmplitude)) &&
           WriteMp3(folder / "music" / "High tone.mp3", Tone(kSecondTrackHz, kTrackFrames, kTrackAmplitude));
}

} // namespace soundgen

/** @file DemoSounds.cpp The demo data's sound. */
#include "DemoSounds.h"

#include "platform/sound/GameSampleFiles.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <numbers>

namespace soundgen {

namespace {

constexpr int kChannels = 2;
/// A game sample: about 0.15 s.
constexpr int kSampleFrames = 6615;
constexpr int kSampleAmplitude = 8000;
/// A music track: four seconds.
constexpr int kTrackFrames = 4 * kRate;
constexpr int kTrackAmplitude = 12000;
constexpr std::int64_t kTrackBitRate = 128000;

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

/// The encoder's objects, freed together.
struct Encoder {
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;
    ~Encoder()
    {
        av_packet_free(&packet);
        av_frame_free(&frame);
        avcodec_free_context(&codec);
        if (format != nullptr) {
            if (format->pb != nullptr) {
                avio_closep(&format->pb);
            }
            avformat_free_context(format);
        }
    }
};

bool Drain(Encoder& encoder, AVStream& stream)
{
    for (;;) {
        const int got = avcodec_receive_packet(encoder.codec, encoder.packet);
        if (got == AVERROR(EAGAIN) || got == AVERROR_EOF) {
            return true;
        }
        if (got < 0) {
            return false;
        }
        av_packet_rescale_ts(encoder.packet, encoder.codec->time_base, stream.time_base);
        encoder.packet->stream_index = stream.index;
        if (av_interleaved_write_frame(encoder.format, encoder.packet) < 0) {
            return false;
        }
    }
}

bool Encode(Encoder& encoder, AVStream& stream, const std::vector<std::int16_t>& stereo)
{
    const int frames = static_cast<int>(stereo.size() / kChannels);
    const int step = encoder.codec->frame_size;
    for (int start = 0; start < frames; start += step) {
        if (av_frame_make_writable(encoder.frame) < 0) {
            return false;
        }
        const int count = std::min(step, frames - start);
        encoder.frame->nb_samples = count;
        // The encoder takes a plane of 16-bit samples per channel.
        for (int channel = 0; channel < kChannels; ++channel) {
            auto* plane = reinterpret_cast<std::int16_t*>(encoder.frame->data[channel]);
            for (int i = 0; i < count; ++i) {
                plane[i] = stereo[static_cast<std::size_t>((start + i) * kChannels + channel)];
            }
        }
        encoder.frame->pts = start;
        if (avcodec_send_frame(encoder.codec, encoder.frame) < 0 || !Drain(encoder, stream)) {
            return false;
        }
    }
    return avcodec_send_frame(encoder.codec, nullptr) >= 0 && Drain(encoder, stream);
}

} // namespace

std::vector<std::int16_t> Tone(int hertz, int frames, int amplitude)
{
    std::vector<std::int16_t> stereo;
    stereo.reserve(static_cast<std::size_t>(frames * kChannels));
    for (int i = 0; i < frames; ++i) {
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
        data += Le(static_cast<std::uint16_t>(value), 2);
    }
    const std::string format = Le(1, 2) + Le(kChannels, 2) + Le(kRate, 4) + Le(kRate * kChannels * 2, 4) +
                               Le(kChannels * 2, 2) + Le(16, 2);
    const std::string chunks = "fmt " + Le(16, 4) + format + "data" + Le(static_cast<std::uint32_t>(data.size()), 4) + data;
    return "RIFF" + Le(static_cast<std::uint32_t>(chunks.size() + 4), 4) + "WAVE" + chunks;
}

bool WriteMp3(const std::filesystem::path& file, const std::vector<std::int16_t>& stereo)
{
    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_MP3);
    Encoder encoder;
    if (codec == nullptr || avformat_alloc_output_context2(&encoder.format, nullptr, "mp3", file.c_str()) < 0) {
        std::fprintf(stderr, "soundgen: no MP3 encoder\n");
        return false;
    }
    // No tag naming the encoder's version: the file is the same with every build of it.
    encoder.format->flags |= AVFMT_FLAG_BITEXACT;
    AVStream* stream = avformat_new_stream(encoder.format, nullptr);
    encoder.codec = avcodec_alloc_context3(codec);
    if (stream == nullptr || encoder.codec == nullptr) {
        return false;
    }
    encoder.codec->sample_rate = kRate;
    encoder.codec->sample_fmt = AV_SAMPLE_FMT_S16P;
    encoder.codec->bit_rate = kTrackBitRate;
    encoder.codec->time_base = {1, kRate};
    encoder.codec->flags |= AV_CODEC_FLAG_BITEXACT;
    av_channel_layout_default(&encoder.codec->ch_layout, kChannels);
    if (avcodec_open2(encoder.codec, codec, nullptr) < 0 ||
        avcodec_parameters_from_context(stream->codecpar, encoder.codec) < 0) {
        std::fprintf(stderr, "soundgen: the MP3 encoder refuses 16-bit stereo at %d Hz\n", kRate);
        return false;
    }
    stream->time_base = encoder.codec->time_base;
    encoder.frame = av_frame_alloc();
    encoder.packet = av_packet_alloc();
    if (encoder.frame == nullptr || encoder.packet == nullptr) {
        return false;
    }
    encoder.frame->format = encoder.codec->sample_fmt;
    encoder.frame->nb_samples = encoder.codec->frame_size;
    encoder.frame->sample_rate = kRate;
    if (av_channel_layout_copy(&encoder.frame->ch_layout, &encoder.codec->ch_layout) < 0 ||
        av_frame_get_buffer(encoder.frame, 0) < 0) {
        return false;
    }
    std::filesystem::create_directories(file.parent_path());
    if (avio_open(&encoder.format->pb, file.c_str(), AVIO_FLAG_WRITE) < 0 ||
        avformat_write_header(encoder.format, nullptr) < 0 || !Encode(encoder, *stream, stereo) ||
        av_write_trailer(encoder.format) < 0) {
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
        std::replace(path.begin(), path.end(), '\\', '/');
        if (!WriteFile(folder / path, WaveFile(Tone(hertz, kSampleFrames, kSampleAmplitude)))) {
            return false;
        }
        hertz += 25;
    }
    return WriteFile(folder / "music" / "music.txt", "Low tone\r\nHigh tone\r\n") &&
           WriteMp3(folder / "music" / "Low tone.mp3", Tone(kFirstTrackHz, kTrackFrames, kTrackAmplitude)) &&
           WriteMp3(folder / "music" / "High tone.mp3", Tone(kSecondTrackHz, kTrackFrames, kTrackAmplitude));
}

} // namespace soundgen

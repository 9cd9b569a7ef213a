/** @file DemoMovie.cpp Movies of plain-coloured frames and a tone. */
#include "DemoMovie.h"

#include "soundgen/DemoSounds.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <algorithm>
#include <functional>
#include <cstdio>

namespace moviegen {

namespace {

constexpr int kChannels = 2;
constexpr int kToneAmplitude = 8000;
/// The sound goes in blocks of this many frames.
constexpr int kSoundBlock = 1024;

/// One stream being written: its encoder, the frame it fills and the packet it drains.
struct StreamWriter {
    AVStream* stream = nullptr;
    AVCodecContext* codec = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;
    ~StreamWriter()
    {
        av_packet_free(&packet);
        av_frame_free(&frame);
        avcodec_free_context(&codec);
    }
};

/// The container, freed with its file closed.
struct Container {
    AVFormatContext* format = nullptr;
    ~Container()
    {
        if (format != nullptr) {
            if (format->pb != nullptr) {
                avio_closep(&format->pb);
            }
            avformat_free_context(format);
        }
    }
};

bool OpenStream(AVFormatContext* format, StreamWriter& writer, AVCodecID id, const std::function<void(AVCodecContext&)>& set)
{
    const AVCodec* codec = avcodec_find_encoder(id);
    writer.stream = codec == nullptr ? nullptr : avformat_new_stream(format, nullptr);
    writer.codec = writer.stream == nullptr ? nullptr : avcodec_alloc_context3(codec);
    if (writer.codec == nullptr) {
        return false;
    }
    set(*writer.codec);
    writer.codec->flags |= AV_CODEC_FLAG_BITEXACT;
    if ((format->oformat->flags & AVFMT_GLOBALHEADER) != 0) {
        writer.codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    }
    if (avcodec_open2(writer.codec, codec, nullptr) < 0 ||
        avcodec_parameters_from_context(writer.stream->codecpar, writer.codec) < 0) {
        return false;
    }
    writer.stream->time_base = writer.codec->time_base;
    writer.frame = av_frame_alloc();
    writer.packet = av_packet_alloc();
    return writer.frame != nullptr && writer.packet != nullptr;
}

/// Hands the frame (null: the end) to the encoder and writes what comes out.
bool Send(AVFormatContext* format, StreamWriter& writer, const AVFrame* frame)
{
    if (avcodec_send_frame(writer.codec, frame) < 0) {
        return false;
    }
    for (;;) {
        const int got = avcodec_receive_packet(writer.codec, writer.packet);
        if (got == AVERROR(EAGAIN) || got == AVERROR_EOF) {
            return true;
        }
        if (got < 0) {
            return false;
        }
        // A picture lasts one frame of the codec's time base: without its length the last
        // one would end where it starts, outside the movie.
        if (writer.packet->duration == 0 && writer.codec->codec_type == AVMEDIA_TYPE_VIDEO) {
            writer.packet->duration = 1;
        }
        av_packet_rescale_ts(writer.packet, writer.codec->time_base, writer.stream->time_base);
        writer.packet->stream_index = writer.stream->index;
        if (av_interleaved_write_frame(format, writer.packet) < 0) {
            return false;
        }
    }
}

bool WritePictures(AVFormatContext* format, StreamWriter& writer, const MovieContent& content)
{
    AVFrame& frame = *writer.frame;
    frame.format = AV_PIX_FMT_RGB24;
    frame.width = content.width;
    frame.height = content.height;
    if (av_frame_get_buffer(&frame, 0) < 0) {
        return false;
    }
    std::int64_t pts = 0;
    for (const Colour& colour : content.frames) {
        if (av_frame_make_writable(&frame) < 0) {
            return false;
        }
        for (int y = 0; y < content.height; ++y) {
            std::uint8_t* row = frame.data[0] + static_cast<std::ptrdiff_t>(y) * frame.linesize[0];
            for (int x = 0; x < content.width; ++x) {
                std::copy(colour.begin(), colour.end(), row + 3 * x);
            }
        }
        frame.pts = pts++;
        if (!Send(format, writer, &frame)) {
            return false;
        }
    }
    return Send(format, writer, nullptr);
}

bool WriteSound(AVFormatContext* format, StreamWriter& writer, const MovieContent& content)
{
    const int frames = soundgen::kRate * static_cast<int>(content.frames.size()) / content.framesPerSecond;
    const std::vector<std::int16_t> stereo = soundgen::Tone(content.toneHz, frames, kToneAmplitude);
    AVFrame& frame = *writer.frame;
    frame.format = writer.codec->sample_fmt;
    frame.sample_rate = soundgen::kRate;
    frame.nb_samples = kSoundBlock;
    if (av_channel_layout_copy(&frame.ch_layout, &writer.codec->ch_layout) < 0 || av_frame_get_buffer(&frame, 0) < 0) {
        return false;
    }
    for (int start = 0; start < frames; start += kSoundBlock) {
        if (av_frame_make_writable(&frame) < 0) {
            return false;
        }
        frame.nb_samples = std::min(kSoundBlock, frames - start);
        std::copy_n(stereo.begin() + static_cast<std::ptrdiff_t>(start) * kChannels, frame.nb_samples * kChannels,
                    reinterpret_cast<std::int16_t*>(frame.data[0]));
        frame.pts = start;
        if (!Send(format, writer, &frame)) {
            return false;
        }
    }
    return Send(format, writer, nullptr);
}

} // namespace

bool WriteMovie(const std::filesystem::path& file, const MovieContent& content)
{
    Container container;
    if (avformat_alloc_output_context2(&container.format, nullptr, "mov", file.c_str()) < 0) {
        std::fprintf(stderr, "moviegen: no QuickTime writer\n");
        return false;
    }
    // No creation time and no encoder's name: the file is the same with every build.
    container.format->flags |= AVFMT_FLAG_BITEXACT;
    StreamWriter pictures;
    StreamWriter sound;
    const bool opened =
        OpenStream(container.format, pictures, AV_CODEC_ID_PNG,
                   [&content](AVCodecContext& codec) {
                       codec.width = content.width;
                       codec.height = content.height;
                       codec.pix_fmt = AV_PIX_FMT_RGB24;
                       codec.time_base = {1, content.framesPerSecond};
                   }) &&
        (content.toneHz == 0 || OpenStream(container.format, sound, AV_CODEC_ID_PCM_S16LE, [](AVCodecContext& codec) {
             codec.sample_fmt = AV_SAMPLE_FMT_S16;
             codec.sample_rate = soundgen::kRate;
             codec.time_base = {1, soundgen::kRate};
             av_channel_layout_default(&codec.ch_layout, kChannels);
         }));
    if (!opened) {
        std::fprintf(stderr, "moviegen: the encoders refuse %d x %d RGB or 16-bit stereo\n", content.width, content.height);
        return false;
    }
    std::filesystem::create_directories(file.parent_path());
    if (avio_open(&container.format->pb, file.c_str(), AVIO_FLAG_WRITE) < 0 ||
        avformat_write_header(container.format, nullptr) < 0 || !WritePictures(container.format, pictures, content) ||
        (content.toneHz != 0 && !WriteSound(container.format, sound, content)) || av_write_trailer(container.format) < 0) {
        std::fprintf(stderr, "moviegen: %s could not be written\n", file.c_str());
        return false;
    }
    return true;
}

bool WriteDemoMovie(const std::filesystem::path& folder)
{
    MovieContent content;
    content.width = 320;
    content.height = 240;
    content.framesPerSecond = 10;
    content.toneHz = 440;
    for (const Colour& colour : {Colour{255, 0, 0}, Colour{0, 255, 0}, Colour{0, 0, 255}}) {
        content.frames.insert(content.frames.end(), 3, colour);
    }
    content.frames.push_back(Colour{255, 0, 0});
    return WriteMovie(folder / "avi" / "game.mov", content);
}

} // namespace moviegen

/** @file DemoMovie.cpp Movies of plain-coloured frames and a tone. */
#include "DemoMovie.h"

#include "soundgen/DemoSounds.h"
#include "soundgen/MediaWriter.h"

#include <algorithm>
#include <cstdio>

namespace moviegen {

namespace {

// Encodes a MovieContent into a MOV file with FFmpeg, through the container and stream writers of
// soundgen. WriteMovie opens the streams, starts the container, sends all pictures, then all
// sound, and closes with the trailer. Each stream fills one reused frame again and again, and ends
// with a null frame that drains its encoder.
constexpr int kChannels = 2;
constexpr int kToneAmplitude = 8000;
/// The sound goes in blocks of this many frames.
constexpr int kSoundBlock = 1024;

bool WritePictures(soundgen::Container& container, soundgen::StreamWriter& writer, const MovieContent& content)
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
        // The encoder may still hold a reference to the last frame's buffer; this gives the frame
        // a buffer of its own before the pixels are overwritten.
        if (av_frame_make_writable(&frame) < 0) {
            return false;
        }
        for (int y = 0; y < content.height; ++y) {
            // Rows are linesize bytes apart, which may be more than 3 * width because of padding.
            std::uint8_t* row = frame.data[0] + static_cast<std::ptrdiff_t>(y) * frame.linesize[0];
            for (int x = 0; x < content.width; ++x) {
                std::copy(colour.begin(), colour.end(), row + 3 * x);
            }
        }
        // Counted in the codec's time base of 1 / framesPerSecond: at 10 frames a second, pts 3 is
        // shown at 0.3 s.
        frame.pts = pts++;
        if (!writer.Send(container, &frame)) {
            return false;
        }
    }
    return writer.Send(container, nullptr);
}

bool WriteSound(soundgen::Container& container, soundgen::StreamWriter& writer, const MovieContent& content)
{
    // Multiplied before dividing, so that a part of a second is kept: 3 pictures at 10 a second
    // give 44100 * 3 / 10 = 13230 sound frames, where 3 / 10 alone would be 0. framesPerSecond
    // must not be 0.
    const int frames = soundgen::kRate * static_cast<int>(content.frames.size()) / content.framesPerSecond;
    const std::vector<std::int16_t> stereo = soundgen::Tone(content.toneHz, frames, kToneAmplitude);
    AVFrame& frame = *writer.frame;
    frame.format = writer.codec->sample_fmt;
    frame.sample_rate = soundgen::kRate;
    // The buffer is allocated for a full block; later blocks may use less of it but never more.
    frame.nb_samples = kSoundBlock;
    if (av_channel_layout_copy(&frame.ch_layout, &writer.codec->ch_layout) < 0 || av_frame_get_buffer(&frame, 0) < 0) {
        return false;
    }
    for (int start = 0; start < frames; start += kSoundBlock) {
        if (av_frame_make_writable(&frame) < 0) {
            return false;
        }
        // The last block is shorter: 44100 frames make 43 blocks of 1024 and one of 68.
        frame.nb_samples = std::min(kSoundBlock, frames - start);
        std::copy_n(stereo.begin() + static_cast<std::ptrdiff_t>(start) * kChannels, frame.nb_samples * kChannels,
                    reinterpret_cast<std::int16_t*>(frame.data[0]));
        frame.pts = start;
        if (!writer.Send(container, &frame)) {
            return false;
        }
    }
    return writer.Send(container, nullptr);
}

} // namespace

bool WriteMovie(const std::filesystem::path& file, const MovieContent& content)
{
    soundgen::Container container;
    if (!container.Make("mov", file)) {
        std::fprintf(stderr, "moviegen: no MOV writer\n");
        return false;
    }
    soundgen::StreamWriter pictures;
    soundgen::StreamWriter sound;
    // The streams are opened before the container starts, as its header describes them. With
    // toneHz 0 no sound stream is opened, and the same test below skips WriteSound.
    const bool opened =
        pictures.Open(container, AV_CODEC_ID_PNG,
                      [&content](AVCodecContext& codec) {
                          codec.width = content.width;
                          codec.height = content.height;
                          codec.pix_fmt = AV_PIX_FMT_RGB24;
                          codec.time_base = {1, content.framesPerSecond};
                      }) &&
        (content.toneHz == 0 || sound.Open(container, AV_CODEC_ID_PCM_S16LE, [](AVCodecContext& codec) {
             codec.sample_fmt = AV_SAMPLE_FMT_S16;
             codec.sample_rate = soundgen::kRate;
             codec.time_base = {1, soundgen::kRate};
             av_channel_layout_default(&codec.ch_layout, kChannels);
         }));
    if (!opened) {
        std::fprintf(stderr, "moviegen: the encoders refuse %d x %d RGB or 16-bit stereo\n", content.width, content.height);
        return false;
    }
    // The first step that fails stops the rest. The trailer comes last, since a MOV file needs the
    // index written with it to be playable.
    if (!container.Start(file) || !WritePictures(container, pictures, content) ||
        (content.toneHz != 0 && !WriteSound(container, sound, content)) || av_write_trailer(container.format) < 0) {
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
    // The tenth picture: three each of red, green and blue make nine, and this one fills the
    // second at 10 a second.
    content.frames.push_back(Colour{255, 0, 0});
    return WriteMovie(folder / "avi" / "game.mov", content);
}

} // namespace moviegen

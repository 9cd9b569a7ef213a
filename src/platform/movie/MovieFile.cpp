/** @file MovieFile.cpp A movie file read through libavformat and its decoders. */
#include "platform/movie/MovieFile.h"

#include "data/DataPath.h"
#include "platform/shell/osExcept.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <string>

namespace Tarsk {

namespace {

/// The system's code for a file that does not exist.
constexpr int kFileNotFound = -43;
constexpr const char* kSource = "MoviePlayer";
constexpr int kRgbaBytes = 4;

/// One stream's decoder.
struct Decoder {
    // -1 matches no packet's stream index, so ReadOn never sends packets to a decoder that is not
    // there.
    int index = -1;
    AVCodecContext* codec = nullptr;
    ~Decoder() { avcodec_free_context(&codec); }

    /// Opens the decoder of the container's first stream of that kind; false when it
    /// has none or none can be opened.
    bool Open(AVFormatContext* format, AVMediaType type)
    {
        const AVCodec* found = nullptr;
        // The library's own ranking picks the stream and a decoder for it; a negative answer means
        // there is no usable one.
        index = av_find_best_stream(format, type, -1, -1, &found, 0);
        codec = index < 0 || found == nullptr ? nullptr : avcodec_alloc_context3(found);
        // The stream's parameters are copied in before the decoder is opened, because it is set up
        // from them.
        if (codec != nullptr && avcodec_parameters_to_context(codec, format->streams[index]->codecpar) >= 0 &&
            avcodec_open2(codec, found, nullptr) >= 0) {
            return true;
        }
        // The stream is passed over as if the file had none.
        avcodec_free_context(&codec);
        index = -1;
        return false;
    }
};

} // namespace

// Owns the library's objects for one movie. Each pointer is null until its object is made, and the
// free calls accept null, so a half-opened movie is released the same way as a whole one.
struct MovieFile::Streams {
    AVFormatContext* format = nullptr;
    AVIOContext* file = nullptr;
    Decoder pictures;
    Decoder sound;
    SwsContext* scale = nullptr;
    SwrContext* resample = nullptr;
    // One packet and one frame serve the whole movie, each emptied after use; the constructor
    // checks that both could be allocated.
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    bool ended = false;

    ~Streams()
    {
        av_frame_free(&frame);
        av_packet_free(&packet);
        swr_free(&resample);
        sws_freeContext(scale);
        // The file was opened here, so the container leaves it open when it closes.
        avformat_close_input(&format);
        // Closed after the container, whose pb points to it.
        avio_closep(&file);
    }

    // Converts a time in the stream's ticks to milliseconds from the stream's start. With a time
    // base of 1/90000, a start of 9000 and a time of 99000, 90000 ticks remain, which is 1000 ms.
    std::uint32_t MillisecondsOf(const AVFrame& decoded) const
    {
        const AVStream& stream = *format->streams[pictures.index];
        std::int64_t time = decoded.best_effort_timestamp;
        if (time == AV_NOPTS_VALUE) {
            return 0;
        }
        if (stream.start_time != AV_NOPTS_VALUE) {
            time -= stream.start_time;
        }
        // A time before the start counts as 0; cast to unsigned it would become a huge time that
        // the clock does not reach.
        return time < 0 ? 0 : static_cast<std::uint32_t>(av_rescale_q(time, stream.time_base, AVRational{1, 1000}));
    }

    void TakePicture(std::deque<MoviePicture>& into)
    {
        MoviePicture picture;
        picture.milliseconds = MillisecondsOf(*frame);
        picture.rgba.resize(static_cast<std::size_t>(frame->width) * static_cast<std::size_t>(frame->height) * kRgbaBytes);
        // The scaler expects four planes, but RGBA is packed, so the first alone is used, with
        // rows of width * 4 bytes.
        std::uint8_t* planes[4] = {picture.rgba.data(), nullptr, nullptr, nullptr};
        const int strides[4] = {frame->width * kRgbaBytes, 0, 0, 0};
        // A picture of another size than the first is not the movie's: it is dropped.
        if (frame->width == pictures.codec->width && frame->height == pictures.codec->height &&
            sws_scale(scale, frame->data, frame->linesize, 0, frame->height, planes, strides) == frame->height) {
            // The scaler answers the rows it made, so a picture converted only in part is dropped
            // as well.
            into.push_back(std::move(picture));
        }
    }

    void TakeSound(std::vector<std::uint8_t>& into)
    {
        // Without a resampler the sound is decoded and dropped, and the movie stays silent.
        if (resample == nullptr) {
            return;
        }
        // An upper bound that counts samples the resampler still holds, not the exact number to
        // come.
        const int room = swr_get_out_samples(resample, frame->nb_samples);
        if (room <= 0) {
            return;
        }
        const std::size_t start = into.size();
        into.resize(start + static_cast<std::size_t>(room) * kMovieSoundChannels * 2);
        // Taken after the resize, which may move the bytes.
        std::uint8_t* out = into.data() + start;
        const int made = swr_convert(resample, &out, room, const_cast<const std::uint8_t**>(frame->extended_data),
                                     frame->nb_samples);
        // Cuts the guess back to what was made. With room for 1040 samples the bytes grow by 4160;
        // if 1024 are made, 4096 stay. On an error the earlier bytes alone remain.
        into.resize(start + static_cast<std::size_t>(made < 0 ? 0 : made) * kMovieSoundChannels * 2);
    }

    /// Sends the packet (null: the end) to its decoder and takes what comes out.
    void Decode(const Decoder& decoder, const AVPacket* sent, std::deque<MoviePicture>& pictureInto,
                std::vector<std::uint8_t>& soundInto)
    {
        // A packet the decoder refuses is skipped and the movie goes on. The loop below empties
        // the decoder after each packet, so it has room for the next.
        if (decoder.codec == nullptr || avcodec_send_packet(decoder.codec, sent) < 0) {
            return;
        }
        // One packet may give no frame or several; a negative answer means that the decoder wants
        // more input, has ended or has failed.
        while (avcodec_receive_frame(decoder.codec, frame) >= 0) {
            if (&decoder == &pictures) {
                TakePicture(pictureInto);
            } else {
                TakeSound(soundInto);
            }
            av_frame_unref(frame);
        }
    }
};

// Opens the file, the container, the picture decoder and the scaler in that order, each needing
// the one before, and throws if one fails. The streams are freed even then, since streams_ is
// already built.
MovieFile::MovieFile(const char* path) : streams_(std::make_unique<Streams>())
{
    const std::optional<std::string> found = ResolveDataPath(path == nullptr ? "" : path, DataPathUse::Read);
    if (!found) {
        throw osExcept("NativePathNameToFSSpec failed", kFileNotFound, kSource, __LINE__);
    }
    Streams& streams = *streams_;
    if (streams.packet == nullptr || streams.frame == nullptr ||
        avio_open(&streams.file, found->c_str(), AVIO_FLAG_READ) < 0) {
        throw osExcept("OpenMovieFile failed", -1, kSource, __LINE__);
    }
    streams.format = avformat_alloc_context();
    if (streams.format == nullptr) {
        throw osExcept("NewMovieFromFile failed", -1, kSource, __LINE__);
    }
    // Set before the container is opened, which then reads through this file and needs no name.
    streams.format->pb = streams.file;
    // On failure the library frees the context and nulls the pointer, so the destructor does not
    // free it again.
    const int opened = avformat_open_input(&streams.format, nullptr, nullptr, nullptr);
    // The order matters: Width and Height look up the picture stream by its index, which is valid
    // only once its decoder is open.
    if (opened < 0 || avformat_find_stream_info(streams.format, nullptr) < 0 ||
        !streams.pictures.Open(streams.format, AVMEDIA_TYPE_VIDEO) || Width() <= 0 || Height() <= 0) {
        throw osExcept("NewMovieFromFile failed", opened < 0 ? opened : -1, kSource, __LINE__);
    }
    const AVCodecContext& picture = *streams.pictures.codec;
    // Source and target have the same size, so only the pixel format changes.
    streams.scale = sws_getContext(picture.width, picture.height, picture.pix_fmt, picture.width, picture.height,
                                   AV_PIX_FMT_RGBA, SWS_POINT | SWS_ACCURATE_RND | SWS_BITEXACT, nullptr, nullptr,
                                   nullptr);
    if (streams.scale == nullptr) {
        throw osExcept("NewMovieFromFile failed", -1, kSource, __LINE__);
    }
    // A sound track that cannot be decoded leaves the movie silent, not unplayable.
    if (streams.sound.Open(streams.format, AVMEDIA_TYPE_AUDIO)) {
        AVChannelLayout stereo;
        av_channel_layout_default(&stereo, kMovieSoundChannels);
        AVCodecContext& sound = *streams.sound.codec;
        if (swr_alloc_set_opts2(&streams.resample, &stereo, AV_SAMPLE_FMT_S16, kMovieSoundRate, &sound.ch_layout,
                                sound.sample_fmt, sound.sample_rate, 0, nullptr) < 0 ||
            swr_init(streams.resample) < 0) {
            // Leaves the pointer null, which TakeSound reads as no sound.
            swr_free(&streams.resample);
        }
        av_channel_layout_uninit(&stereo);
    }
}

// Defined here because unique_ptr needs the whole of Streams to delete it.
MovieFile::~MovieFile() = default;

int MovieFile::Width() const
{
    return streams_->format->streams[streams_->pictures.index]->codecpar->width;
}

int MovieFile::Height() const
{
    return streams_->format->streams[streams_->pictures.index]->codecpar->height;
}

std::uint32_t MovieFile::Milliseconds() const
{
    const std::int64_t duration = streams_->format->duration;
    // The container counts in microseconds: 2500000 gives 2500.
    return duration == AV_NOPTS_VALUE || duration < 0
               ? 0
               : static_cast<std::uint32_t>(av_rescale(duration, 1000, AV_TIME_BASE));
}

void MovieFile::Rewind()
{
    Streams& streams = *streams_;
    av_seek_frame(streams.format, -1, 0, AVSEEK_FLAG_BACKWARD);
    for (const Decoder* decoder : {&streams.pictures, &streams.sound}) {
        if (decoder->codec != nullptr) {
            // Drops frames held from the old position, and lets a decoder that was drained at the
            // end take packets again.
            avcodec_flush_buffers(decoder->codec);
        }
    }
    streams.ended = false;
}

// Reads one packet a call, so it can answer true and append nothing, as when a decoder needs more
// input or the packet belongs to another stream.
bool MovieFile::ReadOn(std::deque<MoviePicture>& pictures, std::vector<std::uint8_t>& sound)
{
    Streams& streams = *streams_;
    if (streams.ended) {
        return false;
    }
    if (av_read_frame(streams.format, streams.packet) < 0) {
        // The end of the file (or a damaged rest): what the decoders still hold comes out.
        streams.ended = true;
        // A null packet tells the decoder that no more will come. This call still answers true,
        // for what it may have appended; the next answers false.
        streams.Decode(streams.pictures, nullptr, pictures, sound);
        streams.Decode(streams.sound, nullptr, pictures, sound);
        return true;
    }
    if (streams.packet->stream_index == streams.pictures.index) {
        streams.Decode(streams.pictures, streams.packet, pictures, sound);
    } else if (streams.packet->stream_index == streams.sound.index) {
        streams.Decode(streams.sound, streams.packet, pictures, sound);
    }
    // Releases the packet's data before the next read fills it again.
    av_packet_unref(streams.packet);
    return true;
}

} // namespace Tarsk

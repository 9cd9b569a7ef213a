/** @file MediaWriter.cpp Writing encoded streams into a container file. */
#include "MediaWriter.h"

namespace soundgen {

Container::~Container()
{
    // A container that was never made, or whose file never opened, is skipped at the matching
    // test. The file is closed first because avformat_free_context does not close pb. No trailer
    // is written here, so av_write_trailer has to come before destruction.
    if (format != nullptr) {
        if (format->pb != nullptr) {
            avio_closep(&format->pb);
        }
        avformat_free_context(format);
    }
}

bool Container::Make(const char* formatName, const std::filesystem::path& file)
{
    if (avformat_alloc_output_context2(&format, nullptr, formatName, file.c_str()) < 0) {
        return false;
    }
    format->flags |= AVFMT_FLAG_BITEXACT;
    return true;
}

bool Container::Start(const std::filesystem::path& file)
{
    std::filesystem::create_directories(file.parent_path());
    // The header describes the streams the container holds at this moment, so each
    // StreamWriter::Open belongs between Make and Start.
    return avio_open(&format->pb, file.c_str(), AVIO_FLAG_WRITE) >= 0 && avformat_write_header(format, nullptr) >= 0;
}

StreamWriter::~StreamWriter()
{
    // These free functions accept null pointers, so a writer whose Open stopped halfway is
    // released the same way. The stream is left alone, since it belongs to the container's format
    // context.
    av_packet_free(&packet);
    av_frame_free(&frame);
    avcodec_free_context(&codec);
}

bool StreamWriter::Open(Container& container, AVCodecID id, const std::function<void(AVCodecContext&)>& set)
{
    const AVCodec* encoder = avcodec_find_encoder(id);
    stream = encoder == nullptr ? nullptr : avformat_new_stream(container.format, nullptr);
    codec = stream == nullptr ? nullptr : avcodec_alloc_context3(encoder);
    if (codec == nullptr) {
        return false;
    }
    set(*codec);
    codec->flags |= AV_CODEC_FLAG_BITEXACT;
    if ((container.format->oformat->flags & AVFMT_GLOBALHEADER) != 0) {
        codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    }
    if (avcodec_open2(codec, encoder, nullptr) < 0 || avcodec_parameters_from_context(stream->codecpar, codec) < 0) {
        return false;
    }
    stream->time_base = codec->time_base;
    frame = av_frame_alloc();
    packet = av_packet_alloc();
    return frame != nullptr && packet != nullptr;
}

bool StreamWriter::Send(Container& container, const AVFrame* sent)
{
    // Each call drains the encoder until it asks for more input or reports its end, so the next
    // frame finds room. Without the final null frame, pictures the encoder still holds would never
    // come out.
    if (avcodec_send_frame(codec, sent) < 0) {
        return false;
    }
    for (;;) {
        const int got = avcodec_receive_packet(codec, packet);
        if (got == AVERROR(EAGAIN) || got == AVERROR_EOF) {
            return true;
        }
        if (got < 0) {
            return false;
        }
        // A picture lasts one frame of the codec's time base: without its length the last
        // one would end where it starts, outside the movie.
        if (packet->duration == 0 && codec->codec_type == AVMEDIA_TYPE_VIDEO) {
            packet->duration = 1;
        }
        // Open only proposes a time base for the stream, and avformat_write_header may replace it,
        // so the times are converted from the codec's units for each packet.
        av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
        packet->stream_index = stream->index;
        if (av_interleaved_write_frame(container.format, packet) < 0) {
            return false;
        }
    }
}

} // namespace soundgen

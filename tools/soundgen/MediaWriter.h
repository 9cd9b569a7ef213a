/** @file MediaWriter.h Writing encoded streams into a container file through libavformat, the same bytes on every machine. */
#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <filesystem>
#include <functional>

namespace soundgen {

/// The container being written, freed with its file closed.
struct Container {
    AVFormatContext* format = nullptr;
    ~Container();

    /// Makes the container of that format for the file, with nothing in it that varies
    /// from build to build (no creation time, no encoder's name); false when there is none.
    bool Make(const char* formatName, const std::filesystem::path& file);
    /// Opens the file (and its folders) and writes the header; false when it cannot.
    bool Start(const std::filesystem::path& file);
};

/// One stream being written: its encoder, the frame it fills and the packet it drains.
struct StreamWriter {
    AVStream* stream = nullptr;
    AVCodecContext* codec = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;
    ~StreamWriter();

    /// Adds a stream of that encoder to the container, its settings chosen by `set`, coded
    /// bit-exactly; false when the encoder is missing or refuses the settings.
    bool Open(Container& container, AVCodecID id, const std::function<void(AVCodecContext&)>& set);
    /// Hands the frame (null: the end) to the encoder and writes what comes out.
    bool Send(Container& container, const AVFrame* sent);
};

} // namespace soundgen

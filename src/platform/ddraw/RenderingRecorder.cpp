/** @file RenderingRecorder.cpp The 3DMF text of recorded primitives. */
#include "platform/ddraw/RenderingRecorder.h"

#include <chrono>
#include <cstring>
#include <iostream>
#include <utility>

namespace Tarsk {

namespace {

// Turns the indexed primitives of a scene into text, steered by the names of the device calls that
// OnDeviceCall receives. A BeginScene with the request bit set may start a recording,
// RecordIndexedPrimitive writes only while it runs, and Present ends it. Text goes out through
// WriteIndent, which puts the current depth in front of each line. The clock, the request word and
// the last start time belong to the process and not to one recorder.
RecorderClock& InstalledClock()
{
    static RecorderClock clock;
    return clock;
}

// An empty std::function tests as false, which is how an empty clock selects the system clock.
double Now()
{
    if (const RecorderClock& clock = InstalledClock()) {
        return clock();
    }
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

/// When the last recording began, in the clock's seconds.
double lastStart = 0.0;

// The numbers are OpenGL's primitive modes. The name ends up only in a # line of the file, so an
// unlisted mode does not affect the geometry written.
const char* ModeName(std::uint32_t mode)
{
    switch (mode) {
    case 0: return "GL_POINTS";
    case 3: return "GL_LINE_STRIP";
    case 4: return "GL_TRIANGLES";
    case 5: return "GL_TRIANGLE_STRIP";
    case 7: return "GL_QUADS";
    default: return "unknown";
    }
}

} // namespace

RenderingRecorder::RenderingRecorder() : output_("rendering.3dmf", std::ios::out | std::ios::trunc) {}

std::uint32_t& RenderingRecorder::RequestFlags()
{
    static std::uint32_t flags = 0;
    return flags;
}

RecorderClock RenderingRecorder::SetRecorderClock(RecorderClock clock)
{
    // Handing back the old clock lets the caller put it back later.
    return std::exchange(InstalledClock(), std::move(clock));
}

std::ofstream& RenderingRecorder::WriteIndent()
{
    for (std::int32_t level = 0; level < indent_; ++level) {
        output_ << '\t';
    }
    return output_;
}

void RenderingRecorder::StartRecording()
{
    recording_ = 1;
    std::cout << "Recording started." << std::endl;
    WriteIndent() << "3DMetafile ( 1 6 Stream tableofcontents0> )\n";
    WriteIndent() << "# Recording started.\n";
}

void RenderingRecorder::StopRecording()
{
    std::cout << "Recording done." << std::endl;
    // The endl also flushes, so the text reaches the file at the end of a recording although the
    // stream stays open.
    WriteIndent() << "# Recording done.\n" << std::endl;
    recording_ = 0;
}

void RenderingRecorder::OnDeviceCall(const char* name)
{
    if (std::strcmp(name, "Present") == 0) {
        if (recording_ != 0) {
            StopRecording();
        }
    } else if (std::strcmp(name, "BeginScene") == 0 && (RequestFlags() & kRecordRequest) != 0) {
        // Only this bit is cleared; the others in the word stay as they are.
        RequestFlags() &= ~kRecordRequest;
        const double now = Now();
        // With the last start at 100.0, a request at 103.0 is dropped and one at 104.5 records.
        // Since lastStart begins at 0, a clock that counts from zero gets no recording in its
        // first 4 seconds.
        if (now - lastStart > 4.0) {
            lastStart = now;
            StartRecording();
        }
    }
}

void RenderingRecorder::RecordIndexedPrimitive(std::uint32_t mode, const void* vertexBase, std::uint32_t stride,
                                               std::uint32_t, const std::uint16_t* indices,
                                               std::uint32_t indexCount)
{
    if (recording_ == 0) {
        return;
    }
    WriteIndent() << "######\n";
    WriteIndent() << "# Indexed primitive \n";
    WriteIndent() << "######\n";
    WriteIndent() << "# recIndexedPrimitive ( " << ModeName(mode) << ", " << indexCount << " )\n";
    WriteIndent() << "PolyLine (\n";
    ++indent_;
    // One line is written for each index, so shared vertices repeat: 6 indices over 4 vertices
    // give a count of 6.
    WriteIndent() << indexCount << " # nVertices\n";
    const auto* base = static_cast<const unsigned char*>(vertexBase);
    for (std::uint32_t i = 0; i < indexCount; ++i) {
        float position[3];
        // Index 3 with a stride of 32 reads the 12 bytes from offset 96. The copy spares the
        // vertex data from having to be aligned for floats.
        std::memcpy(position, base + static_cast<std::size_t>(indices[i]) * stride, sizeof position);
        WriteIndent() << static_cast<double>(position[0]) << " " << static_cast<double>(position[1]) << " "
                      << static_cast<double>(position[2]) << "\n";
    }
    --indent_;
    WriteIndent() << ")\n";
    WriteIndent() << "######\n";
}

} // namespace Tarsk

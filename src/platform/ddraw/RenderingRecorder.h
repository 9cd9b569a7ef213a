/** @file RenderingRecorder.h Writes the indexed primitives of one scene as 3DMF text into "rendering.3dmf", for a 3D viewer. */
#pragma once

#include <cstdint>
#include <fstream>
#include <functional>

namespace Tarsk {

/// Seconds of the clock that spaces recordings apart.
using RecorderClock = std::function<double()>;

/// A debugging aid: while it records, every indexed primitive drawn from a vertex buffer
/// goes into the file as a poly-line of its vertices. Recording runs from a requested
/// BeginScene to the next Present. A file that cannot be made loses the writes silently.
class RenderingRecorder {
public:
    /// Bit of RequestFlags that asks for a recording at the next BeginScene.
    static constexpr std::uint32_t kRecordRequest = 8;

    /// Creates "rendering.3dmf" in the current folder, empty.
    RenderingRecorder();

    /// One tab per indent level.
    std::ofstream& WriteIndent();
    void StartRecording();
    void StopRecording();
    /// "Present" ends a recording; "BeginScene" starts one when asked and the last began
    /// more than 4 seconds ago (the request is used up either way).
    void OnDeviceCall(const char* name);
    /// Writes the vertices the 16-bit indices name, when recording; the first three floats
    /// of each vertex are its position.
    void RecordIndexedPrimitive(std::uint32_t mode, const void* vertexBase, std::uint32_t stride,
                                std::uint32_t vertexCount, const std::uint16_t* indices, std::uint32_t indexCount);

    bool IsRecording() const { return recording_ != 0; }

    /// The process's request word.
    static std::uint32_t& RequestFlags();
    /// Installs the clock (empty: the wall clock) and returns the one it replaces.
    static RecorderClock SetRecorderClock(RecorderClock clock);

private:
    std::ofstream output_;
    std::uint32_t recording_ = 0;
    std::int32_t indent_ = 0;
};

} // namespace Tarsk

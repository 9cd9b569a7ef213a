/** @file VertexFormat.h Drawing primitives of the flexible vertex formats: the primitive types' OpenGL modes and the table of format routines. */
#pragma once

#include <cstdint>

namespace Tarsk {

class TransformSet;
class VertexBuffer;

/// A stride of 0 asks for the format's own. The transforms serve the pixel-coordinate
/// formats only.
using IndexedVertexRoutine = void (*)(std::uint32_t mode, std::uint32_t indexCount, const std::uint16_t* indices,
                                      const std::uint8_t* vertexBase, std::uint32_t stride, TransformSet& transforms);
using VertexRoutine = void (*)(std::uint32_t mode, std::uint32_t vertexCount, const std::uint8_t* vertexBase,
                               std::uint32_t stride, TransformSet& transforms);
/// Records the array pointers into the bound vertex-array object.
using VertexArraySetUp = void (*)(const std::uint8_t* vertexBase, std::uint32_t stride);

/// How one flexible vertex format is drawn; any routine may be missing.
struct VertexFormatEntry {
    std::uint32_t fvf;
    std::uint32_t defaultStride; ///< also the bytes a routine reads of each vertex
    IndexedVertexRoutine indexed;
    VertexRoutine nonIndexed;
    VertexArraySetUp arrays;
};

/// The OpenGL mode of a Direct3D primitive type, and how many vertices n primitives take
/// (count may be null). Throws osExcept "unknown primitive type" for any other type.
void DrawPrimitiveByType(std::uint32_t type, std::uint32_t& mode, std::uint32_t n, std::uint32_t* count);
/// The format's entry, or the fallback that draws any other format as a green outline.
const VertexFormatEntry& FindVertexFormat(std::uint32_t fvf);
/// The brightness step of the fallback's outlines, which runs for the whole process.
float& FallbackPulse();

/// The draws throw (osExcept or std::exception) when the type or the format cannot be
/// drawn, or when a buffer's draw would read past its last vertex.
void DrawFromMemory(std::uint32_t type, std::uint32_t fvf, const void* vertices, std::uint32_t vertexCount,
                    TransformSet& transforms);
void PreparePrimitiveLists(std::uint32_t type, const VertexFormatEntry& entry, VertexBuffer& buffer,
                           std::uint32_t startVertex, std::uint32_t vertexCount, TransformSet& transforms);
void DrawIndexedFromBuffer(std::uint32_t type, const VertexFormatEntry& entry, VertexBuffer& buffer,
                           std::uint32_t startVertex, std::uint32_t vertexCount, const std::uint16_t* indices,
                           std::uint32_t indexCount, TransformSet& transforms);

} // namespace Tarsk

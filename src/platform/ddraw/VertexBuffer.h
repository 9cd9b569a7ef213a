/** @file VertexBuffer.h The memory behind an emulated vertex buffer and the vertex-array object that keeps its array pointers. */
#pragma once

#include "platform/shell/GLContextRef.h"

#include <cstdint>
#include <vector>

namespace Tarsk {

/// Vertices in process memory, drawn as client arrays. The buffer's vertex-array object
/// records the array pointers of the first draw, so later draws only bind it. OpenGL reads
/// client arrays during the draw call, yet a lock after a draw still finishes OpenGL's
/// work first, as a writer must never race the card.
class VertexBuffer {
public:
    VertexBuffer() = default;
    /// Throws std::bad_alloc when the memory cannot be had.
    VertexBuffer(std::uint32_t size, std::uint32_t stride);
    virtual ~VertexBuffer();
    VertexBuffer(const VertexBuffer&) = delete;
    VertexBuffer& operator=(const VertexBuffer&) = delete;

    /// Allocates the memory; the vertex-array object comes with the first draw, in the
    /// context drawn in.
    void SetUpVertexArrayRange(std::uint32_t size, std::uint32_t stride);
    /// Nested locks only count and hand out the same memory.
    void Lock(void** memory);
    void Unlock();
    /// Binds the vertex-array object, made now when there is none; true when the array
    /// pointers must be set up now.
    bool Bind();
    /// prepared: the array pointers are now recorded in the vertex-array object.
    void Flush(bool prepared);
    /// Ends a draw: unbinds the vertex-array object.
    void Done();

    std::uint8_t* GetMemory() { return memory_.data(); }
    std::uint32_t GetSize() const { return size_; }
    std::uint32_t GetStride() const { return stride_; }
    std::uint32_t GetVertexCount() const { return vertexCount_; }
    std::uint32_t GetLockCount() const { return lockCount_; }
    bool IsPrepared() const { return prepared_; }
    /// 0 until the first draw.
    std::uint32_t GetVertexArray() const { return vertexArray_; }

private:
    std::vector<std::uint8_t> memory_;
    std::uint32_t vertexArray_ = 0;
    GLContextRef vertexArrayContext_; ///< where the vertex-array object lives
    bool prepared_ = false;
    bool drawPending_ = false; ///< drawn since the last lock
    std::uint32_t size_ = 0;
    std::uint32_t stride_ = 0;
    std::uint32_t vertexCount_ = 0;
    std::uint32_t lockCount_ = 0;
};

} // namespace Tarsk

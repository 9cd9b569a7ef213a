/** @file VertexBuffer.cpp The memory of a vertex buffer and its vertex-array object. */
#define GL_GLEXT_PROTOTYPES 1
#include "platform/ddraw/VertexBuffer.h"

#include <GL/gl.h>
#include <GL/glext.h>

namespace Tarsk {

VertexBuffer::VertexBuffer(std::uint32_t size, std::uint32_t stride)
{
    SetUpVertexArrayRange(size, stride);
}

VertexBuffer::~VertexBuffer()
{
    if (vertexArray_ == 0 || vertexArrayContext_.context == nullptr) {
        return;
    }
    // The object belongs to the context it was made in, which need not be current now.
    GLContextRef previous;
    GetCurrentContextRef(previous);
    EnsureContextCurrent(vertexArrayContext_);
    glDeleteVertexArrays(1, &vertexArray_);
    CheckGLError("glDeleteVertexArrays", __FILE__, __LINE__);
    EnsureContextCurrent(previous);
}

void VertexBuffer::SetUpVertexArrayRange(std::uint32_t size, std::uint32_t stride)
{
    size_ = size;
    stride_ = stride;
    // A format without a single attribute has no vertices, whatever the size.
    vertexCount_ = stride == 0 ? 0 : size / stride;
    memory_.assign(size, 0);
}

void VertexBuffer::Lock(void** memory)
{
    if (drawPending_) {
        glFinish();
        drawPending_ = false;
    }
    *memory = memory_.data();
    ++lockCount_;
}

void VertexBuffer::Unlock()
{
    if (lockCount_ > 0) {
        --lockCount_;
    }
}

bool VertexBuffer::Bind()
{
    if (vertexArray_ == 0) {
        GetCurrentContextRef(vertexArrayContext_);
        glGenVertexArrays(1, &vertexArray_);
        CheckGLError("glGenVertexArrays", __FILE__, __LINE__);
    }
    glBindVertexArray(vertexArray_);
    CheckGLError("glBindVertexArray", __FILE__, __LINE__);
    return !prepared_;
}

void VertexBuffer::Flush(bool prepared)
{
    if (prepared) {
        prepared_ = true;
    }
}

void VertexBuffer::Done()
{
    glBindVertexArray(0);
    drawPending_ = true;
}

} // namespace Tarsk

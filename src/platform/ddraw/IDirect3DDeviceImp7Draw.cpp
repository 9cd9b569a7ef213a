/** @file IDirect3DDeviceImp7Draw.cpp The device's primitive draws: from the caller's memory and from vertex buffers, into the render target. */
#define GL_GLEXT_PROTOTYPES 1
#include "platform/ddraw/IDirect3DDeviceImp7.h"

#include "platform/ddraw/IDirect3DVertexBufferImp7.h"
#include "platform/ddraw/IDirectDrawStandardSurfaceImp7.h"
#include "platform/ddraw/VertexFormat.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <exception>

namespace Tarsk {

using namespace Windows;

namespace {

/// Draws of a target with an off-screen framebuffer go into it, in its own viewport; the
/// main context's window framebuffer and viewport come back afterwards, for whoever draws
/// on screen next.
class TargetFramebuffer {
public:
    explicit TargetFramebuffer(IDirectDrawStandardSurfaceImp7* target)
        : framebuffer_(target == nullptr ? 0 : target->GetOffscreenFramebuffer())
    {
        if (framebuffer_ == 0) {
            return;
        }
        glGetIntegerv(GL_VIEWPORT, viewport_);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        DDSURFACEDESC2 description;
        target->CopySurfaceDesc(&description);
        glViewport(0, 0, static_cast<GLsizei>(description.dwWidth), static_cast<GLsizei>(description.dwHeight));
        target->SetRenderingPending();
    }
    ~TargetFramebuffer()
    {
        if (framebuffer_ != 0) {
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            glViewport(viewport_[0], viewport_[1], viewport_[2], viewport_[3]);
        }
    }
    TargetFramebuffer(const TargetFramebuffer&) = delete;
    TargetFramebuffer& operator=(const TargetFramebuffer&) = delete;

private:
    GLuint framebuffer_;
    GLint viewport_[4] = {};
};

} // namespace

IDirectDrawStandardSurfaceImp7* IDirect3DDeviceImp7::MakeTargetCurrent()
{
    // A target without a context yet (no scene begun) has nothing to draw in, and OpenGL
    // without a current context is no place to call into.
    if (context_.context == nullptr) {
        throw std::exception();
    }
    EnsureContextCurrent(context_);
    return StandardTarget();
}

HRESULT IDirect3DDeviceImp7::DrawPrimitive(D3DPRIMITIVETYPE type, DWORD fvf, void* vertices, DWORD vertexCount,
                                           DWORD)
{
    try {
        const TargetFramebuffer framebuffer(MakeTargetCurrent());
        CheckGLError("pre-DrawPrimitive", __FILE__, __LINE__);
        transforms_.PrepareRenderMatrix(false);
        // A draw of nothing puts every stage and render state into OpenGL again.
        stages_.ApplyTextureState(vertexCount == 0);
        if (vertexCount == 0) {
            return 0;
        }
        if (vertices == nullptr || renderTarget_ == nullptr) {
            return kDXFailure;
        }
        DrawFromMemory(type, fvf, vertices, vertexCount, transforms_);
        CheckGLError("DrawIndexedPrimitiveVB", __FILE__, __LINE__);
    } catch (const std::exception&) {
        return kDXFailure;
    }
    return 0;
}

HRESULT IDirect3DDeviceImp7::DrawPrimitiveVB(D3DPRIMITIVETYPE type, IDirect3DVertexBuffer7* buffer,
                                             DWORD startVertex, DWORD vertexCount, DWORD)
{
    try {
        const TargetFramebuffer framebuffer(MakeTargetCurrent());
        CheckGLError("pre-DrawIndexedPrimitiveVB", __FILE__, __LINE__);
        transforms_.PrepareRenderMatrix(false);
        stages_.ApplyTextureState(false);
        auto* vertices = dynamic_cast<IDirect3DVertexBufferImp7*>(buffer);
        if (vertices == nullptr || renderTarget_ == nullptr) {
            return kDXFailure;
        }
        PreparePrimitiveLists(type, vertices->GetVertexFormat(), *vertices, startVertex, vertexCount, transforms_);
        CheckGLError("DrawPrimitiveVB", __FILE__, __LINE__);
    } catch (const std::exception&) {
        return kDXFailure;
    }
    return 0;
}

HRESULT IDirect3DDeviceImp7::DrawIndexedPrimitiveVB(D3DPRIMITIVETYPE type, IDirect3DVertexBuffer7* buffer,
                                                    DWORD startVertex, DWORD vertexCount, WORD* indices,
                                                    DWORD indexCount, DWORD)
{
    try {
        const TargetFramebuffer framebuffer(MakeTargetCurrent());
        CheckGLError("pre-DrawIndexedPrimitiveVB", __FILE__, __LINE__);
        transforms_.PrepareRenderMatrix(false);
        stages_.ApplyTextureState(false);
        auto* vertices = dynamic_cast<IDirect3DVertexBufferImp7*>(buffer);
        if (vertices == nullptr || indices == nullptr || renderTarget_ == nullptr) {
            return kDXFailure;
        }
        DrawIndexedFromBuffer(type, vertices->GetVertexFormat(), *vertices, startVertex, vertexCount, indices,
                              indexCount, transforms_);
        CheckGLError("DrawIndexedPrimitiveVB", __FILE__, __LINE__);
    } catch (const std::exception&) {
        return kDXFailure;
    }
    return 0;
}

} // namespace Tarsk

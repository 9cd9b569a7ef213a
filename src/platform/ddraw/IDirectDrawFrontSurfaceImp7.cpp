/** @file IDirectDrawFrontSurfaceImp7.cpp The screen as the game sees it: a standard surface whose Flip shows a surface in the game window. */
#include "platform/ddraw/IDirectDrawFrontSurfaceImp7.h"

#include "platform/ddraw/CurrentDevice.h"
#include "platform/ddraw/IDirect3DDeviceImp7.h"
#include "platform/ddraw/IDirectDrawImp7.h"
#include "platform/ddraw/ScreenDrawing.h"
#include "platform/ddraw/TextureStageState.h"
#include "platform/ddraw/TransformSet.h"
#include "platform/shell/GameWindowWrapper.h"

#include <GL/gl.h>

namespace Tarsk {

using namespace Windows;

namespace {

/// The whole view, the surface's first row at its top.
void DrawFullViewQuad()
{
    // Texture row 0 goes to y = 1, since OpenGL's y axis points up. The corners are the limits of
    // the view only under identity matrices, so the caller has to load those first.
    glBegin(GL_QUADS);
    glTexCoord2f(0.0f, 0.0f);
    glVertex3f(-1.0f, 1.0f, -1.0f);
    glTexCoord2f(0.0f, 1.0f);
    glVertex3f(-1.0f, -1.0f, -1.0f);
    glTexCoord2f(1.0f, 1.0f);
    glVertex3f(1.0f, -1.0f, -1.0f);
    glTexCoord2f(1.0f, 0.0f);
    glVertex3f(1.0f, 1.0f, -1.0f);
    glEnd();
}

} // namespace

IDirectDrawFrontSurfaceImp7::~IDirectDrawFrontSurfaceImp7()
{
    // The reference CreateSurface gave to GetAttachedSurface. Callers received the bare pointer,
    // which is invalid from here on unless they added a reference themselves.
    if (backSurface_ != nullptr) {
        backSurface_->Release();
    }
}

HRESULT IDirectDrawFrontSurfaceImp7::Blt(RECT*, IDirectDrawSurface7* source, RECT*, DWORD flags, DDBLTFX*)
{
    return Flip(source != nullptr ? source : this, flags);
}

HRESULT IDirectDrawFrontSurfaceImp7::Flip(IDirectDrawSurface7* target, DWORD)
{
    IDirect3DDeviceImp7* device = GetCurrentDevice();
    bool drew = false;
    // A set scene flag means the device has drawn this frame itself; the full-window quad would
    // cover it.
    if (device != nullptr && !device->GetSceneFlag()) {
        // The order of choice is the target, then the back surface if GetAttachedSurface has made
        // one, then this surface's own pixels.
        IDirectDrawSurface7* shown = target != nullptr ? target : backSurface_ != nullptr ? backSurface_ : this;
        // Only surfaces of the emulation have a texture to draw.
        auto* surface = dynamic_cast<IDirectDrawSurfaceImp7*>(shown);
        if (surface != nullptr && ScreenDrawing::PrepareSource(*surface)) {
            {
                // The inner block ends the drawing's lifetime before the error check, so an error
                // raised while it is torn down is reported there too, and before the frame is
                // presented.
                ScreenDrawing drawing(*device);
                drawing.Stages().SetTextureOnlyStages();
                drawing.Stages().SetOpaqueStates();
                drawing.Stages().SetStageTexture(0, surface);
                drawing.Stages().ApplyTextureState(false);
                drawing.Transforms().LoadIdentity();
                DrawFullViewQuad();
            }
            CheckGLError("2d surface display", __FILE__, __LINE__);
            drew = true;
        }
    }
    if (device != nullptr) {
        // Cleared on each Flip, so a scene keeps the quad away for one frame only; the next Flip
        // without a scene draws its surface again.
        device->ClearSceneFlag();
    }
    PresentFrame();
    if (drew) {
        // The game writes the next frame into the pixels the texture was just drawn from.
        glFinish();
        CheckGLError("glFinishObjectAPPLE 2d surface", __FILE__, __LINE__);
    }
    return DD_OK;
}

HRESULT IDirectDrawFrontSurfaceImp7::GetAttachedSurface(DDSCAPS2* caps, IDirectDrawSurface7** surface)
{
    // The owner is needed because it makes the back surface. A failure leaves *surface as it was.
    if (caps == nullptr || surface == nullptr || (caps->dwCaps & DDSCAPS_BACKBUFFER) == 0 || GetOwner() == nullptr) {
        return kDXFailure;
    }
    // Later calls hand out the same pointer, so a caller may ask each frame without making more
    // surfaces.
    if (backSurface_ == nullptr) {
        DDSURFACEDESC2 description;
        description.dwSize = sizeof(DDSURFACEDESC2);
        description.dwFlags = DDSD_CAPS | DDSD_HEIGHT | DDSD_WIDTH;
        description.dwWidth = mDesc.dwWidth;
        description.dwHeight = mDesc.dwHeight;
        // DDSCAPS_VIDEOMEMORY without the primary or depth bit leads CreateSurface to an
        // IDirectDrawGLSurfaceImp7, whose blits go straight to the window.
        description.ddsCaps.dwCaps = DDSCAPS_VIDEOMEMORY | DDSCAPS_3DDEVICE | DDSCAPS_OFFSCREENPLAIN;
        const HRESULT result = GetOwner()->CreateSurface(&description, &backSurface_, nullptr);
        if (result != DD_OK) {
            return result;
        }
    }
    *surface = backSurface_;
    return DD_OK;
}

} // namespace Tarsk

/** @file IDirectDrawGLSurfaceImp7.cpp A surface of video memory: its pixels carry an alpha bit, and blits onto it are drawn on screen with OpenGL. */
#include "platform/ddraw/IDirectDrawGLSurfaceImp7.h"

#include "platform/ddraw/CurrentDevice.h"
#include "platform/ddraw/IDirect3DDeviceImp7.h"
#include "platform/ddraw/ScreenDrawing.h"
#include "platform/ddraw/TextureStageState.h"
#include "platform/ddraw/TransformSet.h"

#include <GL/gl.h>

#include <algorithm>

namespace Tarsk {

using namespace Windows;

namespace {

constexpr std::uint32_t kDepthTest = 7; ///< D3DRENDERSTATE_ZENABLE
// Bit 15 alone, with red, green and blue at 0. It serves both as the fill of WillDraw and as the
// mask with which FlushDrawnArea flips the alpha bit.
constexpr std::uint16_t kOpaqueBlack = 0x8000;

} // namespace

IDirectDrawGLSurfaceImp7::IDirectDrawGLSurfaceImp7(IDirectDrawImp7* owner, DDSURFACEDESC2* description)
{
    // The flag has to be in the description before InitSurface reads it. The caller sees the
    // change too, since it is the caller's own structure.
    if (description != nullptr) {
        description->ddpfPixelFormat.dwFlags |= DDPF_ALPHAPIXELS;
    }
    InitSurface(owner, description);
}

HRESULT IDirectDrawGLSurfaceImp7::Blt(RECT* destinationRect, IDirectDrawSurface7* source, RECT* sourceRect,
                                      DWORD flags, DDBLTFX* effects)
{
    if (source == nullptr) {
        // A colour fill is tested first, so it wins when both flags are set. A source rectangle
        // without a source matches neither case and fails.
        if (sourceRect == nullptr && (flags & DDBLT_COLORFILL) != 0) {
            return ColorFill(destinationRect, flags, effects);
        }
        if (sourceRect == nullptr && (flags & DDBLT_DDROPS) != 0) {
            FlushDrawnArea();
            return DD_OK;
        }
        return kDXFailure;
    }
    // The source rectangle is accepted but not used: the texture coordinates below run from 0 to 1
    // over the whole source.
    if (effects != nullptr || destinationRect == nullptr) {
        return kDXFailure;
    }
    // Only surfaces of the emulation have a texture to draw.
    auto* from = dynamic_cast<IDirectDrawSurfaceImp7*>(source);
    IDirect3DDeviceImp7* device = GetCurrentDevice();
    // Nothing to draw from or no device to draw with counts as success, so a game blitting before
    // the first mode carries on.
    if (from == nullptr || !ScreenDrawing::PrepareSource(*from) || device == nullptr) {
        return DD_OK;
    }
    ScreenDrawing drawing(*device);
    drawing.Stages().SetTextureOnlyStages();
    if ((flags & DDBLT_KEYSRC) != 0) {
        // The key is the alpha bit: pixels with it clear are not drawn.
        drawing.Stages().SetAlphaBlendStates();
    } else {
        drawing.Stages().SetOpaqueStates();
    }
    // With the depth test off, depths left by a 3D scene cannot reject parts of the quad.
    drawing.Stages().SetRenderState(kDepthTest, 0);
    drawing.Stages().SetStageTexture(0, from);
    drawing.Stages().ApplyTextureState(false);
    drawing.Transforms().SetPixelCoordsTL();
    // Right and bottom are outer edges here: {10, 10, 110, 60} covers 100 x 50 pixels. The pending
    // area, in contrast, holds its last column and row.
    const RECT& to = *destinationRect;
    glBegin(GL_QUADS);
    glTexCoord2f(0.0f, 0.0f);
    glVertex2f(static_cast<float>(to.left), static_cast<float>(to.top));
    glTexCoord2f(0.0f, 1.0f);
    glVertex2f(static_cast<float>(to.left), static_cast<float>(to.bottom));
    glTexCoord2f(1.0f, 1.0f);
    glVertex2f(static_cast<float>(to.right), static_cast<float>(to.bottom));
    glTexCoord2f(1.0f, 0.0f);
    glVertex2f(static_cast<float>(to.right), static_cast<float>(to.top));
    glEnd();
    return DD_OK;
}

HRESULT IDirectDrawGLSurfaceImp7::GetDC(HDC* context)
{
    const HRESULT result = IDirectDrawStandardSurfaceImp7::GetDC(context);
    // Registered only after success, when there is a bitmap to draw into. Through this
    // registration WillDraw and DidDraw hear of the drawing, and without it FlushDrawnArea would
    // find nothing pending.
    if (result == DD_OK) {
        GetNativeBitmap().SetLockNotification(this);
    }
    return result;
}

HRESULT IDirectDrawGLSurfaceImp7::ColorFill(RECT* destinationRect, DWORD, DDBLTFX* effects)
{
    if (destinationRect == nullptr || effects == nullptr) {
        return kDXFailure;
    }
    IDirect3DDeviceImp7* device = GetCurrentDevice();
    if (device == nullptr) {
        return DD_OK;
    }
    const DWORD colour = effects->dwFillColor & 0xFFFF;
    // Five bits per channel, scaled so that 31 becomes 1.0: 0x7C1F gives red 31, green 0, blue 31,
    // hence (1, 0, 1). Bit 15 is ignored and alpha is fixed at 1.
    const GLfloat rgba[4] = {static_cast<GLfloat>((colour >> 10) & 31) / 31.0f,
                             static_cast<GLfloat>((colour >> 5) & 31) / 31.0f, static_cast<GLfloat>(colour & 31) / 31.0f,
                             1.0f};
    EnsureMainContextCurrent();
    ScreenDrawing drawing(*device);
    drawing.Stages().SetDiffuseOnlyStages();
    drawing.Stages().SetOpaqueStates();
    drawing.Stages().ApplyTextureState(false);
    drawing.Transforms().SetPixelCoordsTL();
    const RECT& to = *destinationRect;
    // The vertices carry no colour of their own, so all four take this current colour.
    glColor4fv(rgba);
    glBegin(GL_QUADS);
    glVertex2f(static_cast<float>(to.left), static_cast<float>(to.top));
    glVertex2f(static_cast<float>(to.left), static_cast<float>(to.bottom));
    glVertex2f(static_cast<float>(to.right), static_cast<float>(to.bottom));
    glVertex2f(static_cast<float>(to.right), static_cast<float>(to.top));
    glEnd();
    // The current colour is OpenGL state that outlives this call; white is put back so that later
    // quads that set no colour do not inherit the fill.
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    return DD_OK;
}

void IDirectDrawGLSurfaceImp7::WillDraw()
{
    if (PendingEmpty()) {
        // The fill sets bit 15 everywhere so that drawing, which leaves it clear, can be told
        // apart. After the flush's XOR an untouched 0x8000 is 0x0000, transparent, and a drawn red
        // 0x7C00 is 0xFC00, opaque. Clearing again while an area is pending would wipe earlier
        // drawing.
        FillSurface(kOpaqueBlack);
    }
}

void IDirectDrawGLSurfaceImp7::DidDraw(const RECT& changed)
{
    if (PendingEmpty()) {
        // Taken unchecked: an inverted first rectangle leaves the area empty, so the next WillDraw
        // clears again and the next DidDraw replaces it.
        pending_ = changed;
        return;
    }
    // An inverted rectangle holds no pixels, yet would still stretch the union: {0, 0, -1, -1}
    // would pull the left and top of {60, 60, 80, 80} to 0.
    if (changed.top > changed.bottom || changed.left > changed.right) {
        return;
    }
    // The result is one bounding box: {10, 10, 20, 20} and {15, 5, 40, 12} become {10, 5, 40, 20},
    // including corners nobody drew in. Those stay untouched black and end up transparent.
    pending_.left = std::min(pending_.left, changed.left);
    pending_.top = std::min(pending_.top, changed.top);
    pending_.right = std::max(pending_.right, changed.right);
    pending_.bottom = std::max(pending_.bottom, changed.bottom);
}

void IDirectDrawGLSurfaceImp7::FlushDrawnArea()
{
    if (PendingEmpty()) {
        return;
    }
    RECT area = pending_;
    // Emptied before anything can return early, so an area that cannot be shown is dropped and the
    // next drawing starts from a cleared surface.
    pending_ = RECT{0, 0, -1, -1};
    area.left = std::max<LONG>(area.left, 0);
    area.top = std::max<LONG>(area.top, 0);
    // The edges are inclusive, so the last column of a 640-wide surface is 639.
    area.right = std::min<LONG>(area.right, static_cast<LONG>(mDesc.dwWidth) - 1);
    area.bottom = std::min<LONG>(area.bottom, static_cast<LONG>(mDesc.dwHeight) - 1);
    // Untouched pixels are still the opaque black of WillDraw: they become transparent,
    // and what was drawn (alpha bit clear) opaque.
    XorRect(kOpaqueBlack, &area);
    IDirect3DDeviceImp7* device = GetCurrentDevice();
    // This has to follow the XOR: the texture must be made from the pixels with their alpha bits
    // already flipped.
    if (!ScreenDrawing::PrepareSource(*this) || device == nullptr) {
        return;
    }
    ScreenDrawing drawing(*device);
    drawing.Stages().SetTextureOnlyStages();
    drawing.Stages().SetAlphaBlendStates();
    drawing.Stages().SetStageTexture(0, this);
    drawing.Stages().ApplyTextureState(false);
    drawing.Transforms().SetPixelCoordsTL();
    // Texture coordinates in texels of the surface; the stage's texture matrix maps the
    // surface's 0..1 onto the storage, whichever storage it has.
    const float width = static_cast<float>(mDesc.dwWidth);
    const float height = static_cast<float>(mDesc.dwHeight);
    // Each corner uses the same point for texture and screen, so the area lands where it was
    // drawn: x = 320 on a 640-wide surface reads at 0.5 and is placed at pixel 320.
    const auto corner = [width, height](LONG x, LONG y) {
        glTexCoord2f(static_cast<float>(x) / width, static_cast<float>(y) / height);
        glVertex3f(static_cast<float>(x), static_cast<float>(y), -1.0f);
    };
    glBegin(GL_QUADS);
    corner(area.left, area.bottom);
    corner(area.left, area.top);
    corner(area.right, area.top);
    corner(area.right, area.bottom);
    glEnd();
}

} // namespace Tarsk

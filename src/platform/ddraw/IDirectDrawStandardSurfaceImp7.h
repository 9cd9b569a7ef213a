/** @file IDirectDrawStandardSurfaceImp7.h A surface whose pixels live in memory the game locks, sent to its texture when drawn. */
#pragma once

#include "platform/ddraw/IDirectDrawSurfaceImp7.h"
#include "platform/ddraw/NativeBitmap.h"

#include <cstdint>
#include <vector>

namespace Tarsk {

/// The surface of system memory and of every description no other kind claims. The
/// first Lock fixes the texture's size, the pitch and the OpenGL formats and allocates
/// the pixels, which keep their address for the surface's life; each Unlock marks them
/// to be sent again.
class IDirectDrawStandardSurfaceImp7 : public IDirectDrawSurfaceImp7 {
public:
    IDirectDrawStandardSurfaceImp7() = default;

    /// Copies a whole surface into this one: the smaller height, rows of the smaller pitch.
    /// No destination rectangle, no effects and a source are required.
    Windows::HRESULT Blt(Windows::RECT* destinationRect, Windows::IDirectDrawSurface7* source,
                         Windows::RECT* sourceRect, Windows::DWORD flags, Windows::DDBLTFX* effects) override;
    /// Hands out the native bitmap over the pixels, made on the first call.
    Windows::HRESULT GetDC(Windows::HDC* context) override;
    /// Locks the whole surface; no nested locks.
    Windows::HRESULT Lock(Windows::RECT* rect, Windows::DDSURFACEDESC2* description, Windows::DWORD flags,
                          Windows::HANDLE event) override;
    Windows::HRESULT Unlock(Windows::RECT* rect) override;

    /// As the base; a description without a pixel format gets 16-bit RGB555.
    Windows::HRESULT InitSurface(IDirectDrawImp7* owner, const Windows::DDSURFACEDESC2* description) override;
    /// Sends the whole texture again when the pixels changed since they were last sent.
    void UpdateTexture() override;
    /// The first upload into a context; throws std::runtime_error while there are no pixels.
    void upload(const GLContextRef& context) override;

    /// Fills (or XORs) the colour into a rectangle of a 16-bit surface, two pixels a word:
    /// an odd width leaves its last column alone.
    void FillRect(std::uint16_t colour, const Windows::RECT* rect);
    void XorRect(std::uint16_t colour, const Windows::RECT* rect);
    void FillSurface(std::uint16_t colour);

    void GetRenderContext(GLContextRef& context) const { context = renderContext_; }
    void SetRenderContext(const GLContextRef& context) { renderContext_ = context; }
    bool HasRenderContext() const { return renderContext_.context != nullptr; }
    /// OpenGL may be writing into the pixels through the render context.
    void SetRenderingPending() { renderingPending_ = true; }
    /// The pixels are to be sent to the texture again.
    void SetDirty() { dirty_ = true; }
    /// Waits for OpenGL's pending writes into the pixels; what went into the off-screen
    /// framebuffer is read back into them, first row on top.
    void FinishOffscreenRendering();
    /// Gives the surface a framebuffer of the main context, of its size, whose drawing its
    /// pixels receive; the main context becomes the surface's render context and stays
    /// current. Leaves the surface locked. False when there are no pixels or no main
    /// context, or the framebuffer cannot be made.
    bool CreateOffscreenRenderContext();
    /// The off-screen framebuffer, 0 when there is none.
    std::uint32_t GetOffscreenFramebuffer() const { return offscreenFramebuffer_; }

    /// Writes the pixels to "screen.tga" of the current folder.
    void WriteScreenshotTGA() const;

    std::uint32_t GetTextureWidth() const { return textureWidth_; }
    std::uint32_t GetTextureHeight() const { return textureHeight_; }
    std::uint32_t GetPitch() const { return pitch_; }
    std::uint32_t GetInternalFormat() const { return internalFormat_; }
    std::uint32_t GetPixelFormatGL() const { return format_; }
    std::uint32_t GetPixelType() const { return type_; }

protected:
    /// The off-screen framebuffer goes with the surface.
    ~IDirectDrawStandardSurfaceImp7() override;

    /// The bitmap GetDC hands out, for kinds that listen to its drawing.
    NativeBitmap& GetNativeBitmap() { return nativeBitmap_; }

private:
    /// Picks bytes per pixel and the OpenGL formats from the pixel format; false when
    /// the format is not 16- or 32-bit RGB.
    bool ChooseGLPixelFormat();
    /// Chooses the storage and allocates the pixels; false when they cannot be had.
    bool MakePixels();
    void ApplyToRect(std::uint16_t colour, const Windows::RECT* rect, bool exclusive);
    /// Copies the framebuffer's pixels into the memory, the bottom row of OpenGL last.
    void ReadBackOffscreen();
    void ReleaseOffscreen();

    std::uint32_t textureWidth_ = 0;
    std::uint32_t textureHeight_ = 0;
    std::vector<std::uint8_t> pixels_;
    std::uint32_t bytesPerPixel_ = 0;
    std::uint32_t pitch_ = 0;
    std::int32_t lockCount_ = 0;
    bool dirty_ = false; ///< the pixels changed since they were last sent
    bool renderingPending_ = false;
    std::uint32_t internalFormat_ = 0x1908; ///< GL_RGBA
    std::uint32_t format_ = 0x80E1;         ///< GL_BGRA
    std::uint32_t type_ = 0x8367;           ///< GL_UNSIGNED_INT_8_8_8_8_REV
    NativeBitmap nativeBitmap_;
    GLContextRef renderContext_;
    std::uint32_t offscreenFramebuffer_ = 0;
    std::uint32_t offscreenColour_ = 0; ///< renderbuffers of the framebuffer
    std::uint32_t offscreenDepth_ = 0;
};

} // namespace Tarsk

/** @file IDirectDrawCompressedSurfaceImp7.h A DXT1 texture surface: its memory holds the compressed blocks as they are. */
#pragma once

#include "platform/ddraw/IDirectDrawSurfaceImp7.h"

#include <cstdint>
#include <vector>

namespace Tarsk {

/// Holds S3TC blocks of the DXT1 kind and hands them to OpenGL as they are, once per
/// context: changes after that upload never reach a context that has the texture.
class IDirectDrawCompressedSurfaceImp7 : public IDirectDrawSurfaceImp7 {
public:
    IDirectDrawCompressedSurfaceImp7() = default;

    /// Hands out the blocks: the description gets their size as dwLinearSize. No nested locks.
    Windows::HRESULT Lock(Windows::RECT* rect, Windows::DDSURFACEDESC2* description, Windows::DWORD flags,
                          Windows::HANDLE event) override;
    Windows::HRESULT Unlock(Windows::RECT* rect) override;

    /// As the base, but only for a DXT1 FourCC pixel format; any other is refused.
    Windows::HRESULT InitSurface(IDirectDrawImp7* owner, const Windows::DDSURFACEDESC2* description) override;
    /// Throws std::runtime_error while there are no blocks.
    void upload(const GLContextRef& context) override;

    std::uint32_t GetDataSize() const { return dataSize_; }

protected:
    ~IDirectDrawCompressedSurfaceImp7() override = default;

private:
    std::vector<std::uint8_t> data_;
    std::uint32_t dataSize_ = 0;
    std::int32_t lockCount_ = 0;
    std::uint32_t internalFormat_ = 0;
};

} // namespace Tarsk

/** @file IDirectDrawCompressedSurfaceImp7.cpp A DXT1 texture surface: its memory holds the compressed blocks as they are. */
#include "platform/ddraw/IDirectDrawCompressedSurfaceImp7.h"

#include "platform/ddraw/TextureRange.h"

#include <GL/gl.h>

#include <limits>
#include <new>
#include <stdexcept>

namespace Tarsk {

using namespace Windows;

namespace {

constexpr std::uint32_t kDXT1Format = 0x83F1; ///< GL_COMPRESSED_RGBA_S3TC_DXT1_EXT
/// A DXT1 block holds 4 x 4 pixels in 8 bytes.
constexpr std::uint64_t kBlockSide = 4;
constexpr std::uint64_t kBlockBytes = 8;

} // namespace

HRESULT IDirectDrawCompressedSurfaceImp7::InitSurface(IDirectDrawImp7* owner, const DDSURFACEDESC2* description)
{
    const HRESULT result = IDirectDrawSurfaceImp7::InitSurface(owner, description);
    if (result != 0) {
        return result;
    }
    const DDPIXELFORMAT& format = mDesc.ddpfPixelFormat;
    if ((format.dwFlags & DDPF_FOURCC) == 0 || format.dwFourCC != FOURCC_DXT1) {
        return kDXFailure;
    }
    // Whole blocks: a side that is no multiple of 4 still fills its last block, and
    // OpenGL refuses data of fewer blocks.
    const std::uint64_t bytes = (mDesc.dwWidth + kBlockSide - 1) / kBlockSide
                                * ((mDesc.dwHeight + kBlockSide - 1) / kBlockSide) * kBlockBytes;
    if (bytes > std::numeric_limits<std::uint32_t>::max()) {
        return kDXFailure;
    }
    internalFormat_ = kDXT1Format;
    dataSize_ = static_cast<std::uint32_t>(bytes);
    return 0;
}

HRESULT IDirectDrawCompressedSurfaceImp7::Lock(RECT*, DDSURFACEDESC2* description, DWORD, HANDLE)
{
    if (description == nullptr || lockCount_ != 0) {
        return kDXFailure;
    }
    if (data_.empty()) {
        try {
            data_.assign(dataSize_, 0);
        } catch (const std::bad_alloc&) {
            return kDXFailure;
        }
    }
    GetSurfaceDesc(description);
    description->dwLinearSize = dataSize_;
    description->lpSurface = data_.data();
    ++lockCount_;
    return 0;
}

HRESULT IDirectDrawCompressedSurfaceImp7::Unlock(RECT*)
{
    if (--lockCount_ < 0) {
        lockCount_ = 0;
        return kDXFailure;
    }
    return 0;
}

void IDirectDrawCompressedSurfaceImp7::upload(const GLContextRef&)
{
    if (data_.empty()) {
        throw std::runtime_error("Upload() with no texture data?");
    }
    // Decided once for every compressed surface of the run, apart from the standard ones.
    static const bool useTextureRange = TextureRangeAllowed();
    AssignName();
    glBindTexture(GetTarget(), GetName());
    CheckGLError("bind new", __FILE__, __LINE__);
    if (useTextureRange) {
        UseTextureRange(GetTarget(), dataSize_, data_.data());
    }
    glTexParameteri(GetTarget(), GL_TEXTURE_MAX_LEVEL, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glCompressedTexImage2D(GetTarget(), 0, internalFormat_, static_cast<GLsizei>(mDesc.dwWidth),
                           static_cast<GLsizei>(mDesc.dwHeight), 0, static_cast<GLsizei>(dataSize_), data_.data());
    CheckGLError("glCompressedTexImage2D", __FILE__, __LINE__);
}

} // namespace Tarsk

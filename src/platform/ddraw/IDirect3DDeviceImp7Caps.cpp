/** @file IDirect3DDeviceImp7Caps.cpp What the device tells of itself: its capabilities and the texture formats it takes. */
#include "platform/ddraw/IDirect3DDeviceImp7.h"

#include "platform/shell/CardSettings.h"

#include <GL/gl.h>

#include <algorithm>
#include <iterator>

namespace Tarsk {

using namespace Windows;

namespace {

/// A record whose size word is this is left out of the walk.
constexpr DWORD kHidden = 0xFFFFFFFF;
constexpr DWORD kFormatSize = sizeof(DDPIXELFORMAT);

constexpr DDPIXELFORMAT kFormatRecords[IDirect3DDeviceImp7::kTextureFormats + 1] = {
    {kFormatSize, DDPF_ALPHAPIXELS | DDPF_RGB, 0, 16, 0x0F00, 0x00F0, 0x000F, 0xF000},
    {kFormatSize, DDPF_RGB, 0, 16, 0x7C00, 0x03E0, 0x001F, 0},
    {kFormatSize, DDPF_ALPHAPIXELS | DDPF_RGB, 0, 16, 0x7C00, 0x03E0, 0x001F, 0x8000},
    {kFormatSize, DDPF_FOURCC, FOURCC_DXT1, 16, 0, 0, 0, 0},
    {},
};

/// The table of the run: records once hidden stay hidden.
DDPIXELFORMAT (&TextureFormatTable())[IDirect3DDeviceImp7::kTextureFormats + 1]
{
    static DDPIXELFORMAT table[IDirect3DDeviceImp7::kTextureFormats + 1] = {
        kFormatRecords[0], kFormatRecords[1], kFormatRecords[2], kFormatRecords[3], kFormatRecords[4]};
    return table;
}

constexpr const char* kS3TC = "GL_EXT_texture_compression_s3tc";

} // namespace

void IDirect3DDeviceImp7::ResetTextureFormatTable()
{
    std::copy(std::begin(kFormatRecords), std::end(kFormatRecords), std::begin(TextureFormatTable()));
}

HRESULT IDirect3DDeviceImp7::GetCaps(D3DDEVICEDESC7* caps)
{
    if (caps == nullptr) {
        return kDXFailure;
    }
    *caps = D3DDEVICEDESC7{};
    caps->dwDevCaps = D3DDEVCAPS_SEPARATETEXTUREMEMORIES;
    GLContextRef main;
    GetMainContextRef(main);
    // Before the window there is no OpenGL to ask, and no card to judge S3TC by.
    if (main.context == nullptr) {
        return 0;
    }
    GLContextRef previous;
    GetCurrentContextRef(previous);
    EnsureMainContextCurrent();
    CardSettings::Shared().SetContext(main);
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    caps->dwMaxTextureWidth = static_cast<DWORD>(largest);
    caps->dwMaxTextureHeight = static_cast<DWORD>(largest);
    if (CardSettings::Shared().IsAllowed(kS3TC) != 1) {
        for (DDPIXELFORMAT& format : TextureFormatTable()) {
            if (format.dwSize != 0 && (format.dwFlags & DDPF_FOURCC) != 0 && format.dwFourCC == FOURCC_DXT1) {
                format.dwSize = kHidden;
            }
        }
    }
    EnsureContextCurrent(previous);
    return 0;
}

HRESULT IDirect3DDeviceImp7::EnumTextureFormats(LPD3DENUMPIXELFORMATSCALLBACK callback, void* context)
{
    if (callback == nullptr) {
        return kDXFailure;
    }
    for (const DDPIXELFORMAT& format : TextureFormatTable()) {
        if (format.dwSize == 0) {
            break;
        }
        if (format.dwSize == kHidden) {
            continue;
        }
        // The caller gets a copy: what it writes must not change the device's table.
        DDPIXELFORMAT offered = format;
        if (callback(&offered, context) != D3DENUMRET_OK) {
            break;
        }
    }
    return 0;
}

} // namespace Tarsk

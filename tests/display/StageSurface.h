/** @file StageSurface.h A 1 x 1 surface for the texture stages, ordinary or rectangle storage, whose upload makes its texture. */
#pragma once

#include "platform/ddraw/IDirectDrawSurfaceImp7.h"

#include <GL/gl.h>

/// Made with new and gone with Release; its texture exists in every context it reached.
class StageSurface final : public Tarsk::IDirectDrawSurfaceImp7 {
public:
    explicit StageSurface(bool rectangle = false, Windows::DWORD width = 1, Windows::DWORD height = 1)
    {
        Windows::DDSURFACEDESC2 description;
        description.dwSize = sizeof description;
        description.dwWidth = width;
        description.dwHeight = height;
        InitSurface(nullptr, &description);
        if (rectangle) {
            SetRectangleStorage(1, 1);
        }
    }
    void upload(const GLContextRef&) override
    {
        AssignName();
        glBindTexture(GetTarget(), GetName());
        const unsigned char texel[4] = {255, 255, 255, 255};
        glTexImage2D(GetTarget(), 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, texel);
    }
    void UpdateTexture() override { ++updates; }
    int updates = 0;
};

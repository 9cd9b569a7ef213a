/** @file ScreenDrawing.cpp One quad drawn on screen through the current device, its states saved before and restored after. */
#include "platform/ddraw/ScreenDrawing.h"

#include "platform/ddraw/IDirect3DDeviceImp7.h"
#include "platform/ddraw/IDirectDrawSurfaceImp7.h"
#include "platform/ddraw/TextureStageState.h"
#include "platform/ddraw/TransformSet.h"

#include <stdexcept>

namespace Tarsk {

ScreenDrawing::ScreenDrawing(IDirect3DDeviceImp7& device)
    : stages_(device.GetTextureStageState()), transforms_(device.GetTransformSet())
{
    stages_.PushTextureState();
    transforms_.PushTransform();
}

ScreenDrawing::~ScreenDrawing()
{
    transforms_.PopTransform();
    stages_.PopTextureState();
}

bool ScreenDrawing::PrepareSource(IDirectDrawSurfaceImp7& surface)
{
    GLContextRef mainContext;
    GetMainContextRef(mainContext);
    if (mainContext.context == nullptr) {
        // No game window yet: nothing to draw into.
        return false;
    }
    EnsureContextCurrent(mainContext);
    try {
        surface.EnsureUploaded(mainContext);
    } catch (const std::runtime_error&) {
        // A surface never locked has no pixels yet: there is nothing to show of it.
    }
    surface.UpdateTexture();
    return surface.GetName() != 0;
}

} // namespace Tarsk

/** @file IDirect3DDeviceImp7.cpp The device's render target and context, its scene, and the states and transforms it passes on. */
#include "platform/ddraw/IDirect3DDeviceImp7.h"

#include "platform/ddraw/CurrentDevice.h"
#include "platform/ddraw/IDirectDrawStandardSurfaceImp7.h"
#include "platform/ddraw/ProcessRenderingRecorder.h"

#include <GL/gl.h>

namespace Tarsk {

using namespace Windows;

// Members are bound to this device and its still empty context first; AttachRenderTarget then
// binds them again once the target's context is known. The new device does not make itself
// current: ReplaceCurrentDevice does that.
IDirect3DDeviceImp7::IDirect3DDeviceImp7(IDirectDrawSurfaceImp7* target)
{
    transforms_.BindDevice(this);
    stages_.SetContext(context_);
    AttachRenderTarget(target);
    EnsureRenderingRecorder();
}

// ReplaceCurrentDevice installs the new device before it releases the old one, so the comparison
// keeps a dying old device from clearing its successor.
IDirect3DDeviceImp7::~IDirect3DDeviceImp7()
{
    if (GetCurrentDevice() == this) {
        SetCurrentDevice(nullptr);
    }
}

std::uint32_t IDirect3DDeviceImp7::AddRef()
{
    return IUnknownImp::AddRef();
}

std::uint32_t IDirect3DDeviceImp7::Release()
{
    return IUnknownImp::Release();
}

// Null both when there is no target and when the target is another kind of surface, so callers
// need one check.
IDirectDrawStandardSurfaceImp7* IDirect3DDeviceImp7::StandardTarget() const
{
    return dynamic_cast<IDirectDrawStandardSurfaceImp7*>(renderTarget_);
}

HRESULT IDirect3DDeviceImp7::AttachRenderTarget(IDirectDrawSurfaceImp7* target)
{
    firstRenderTarget_ = target;
    if (target == nullptr) {
        return kDXFailure;
    }
    renderTarget_ = target;
    // Without a current device the target is not prepared, and the device takes only the context
    // the surface already has.
    if (GetCurrentDevice() != nullptr) {
        PrepareRenderTarget();
        renderTarget_->Unlock(nullptr);
    }
    GLContextRef context;
    if (IDirectDrawStandardSurfaceImp7* standard = StandardTarget()) {
        standard->GetRenderContext(context);
    }
    SetDeviceContext(context);
    return 0;
}

void IDirect3DDeviceImp7::SetDeviceContext(const GLContextRef& context)
{
    // Stored before the rebinding, because the transforms reach the context through
    // GetTransformContext, which returns this field.
    context_ = context;
    transforms_.BindDevice(this);
    stages_.SetContext(context_);
}

void IDirect3DDeviceImp7::PrepareRenderTarget()
{
    IDirectDrawStandardSurfaceImp7* target = StandardTarget();
    if (target == nullptr) {
        return;
    }
    if (!target->HasRenderContext()) {
        // On failure the flags stay down and the device keeps the context it had.
        if (!target->CreateOffscreenRenderContext()) {
            return;
        }
        // No lock is needed first here: the context is new, so nothing drawn in it waits to be
        // read back.
        target->SetDirty();
        target->SetRenderingPending();
        GLContextRef context;
        target->GetRenderContext(context);
        SetDeviceContext(context);
        return;
    }
    // Locked before the flags rise: the lock reads back what was drawn before, and what
    // is drawn from now on must be read back by the next reader.
    target->Lock(nullptr, nullptr, 0, nullptr);
    target->SetDirty();
    target->SetRenderingPending();
    GLContextRef context;
    target->GetRenderContext(context);
    EnsureContextCurrent(context);
}

HRESULT IDirect3DDeviceImp7::BeginScene()
{
    PrepareRenderTarget();
    sceneFlag_ = true;
    return 0;
}

HRESULT IDirect3DDeviceImp7::EndScene()
{
    // SetRenderTarget can leave the target null between BeginScene and EndScene. Otherwise this
    // ends the lock PrepareRenderTarget took on a target that already had a context.
    if (renderTarget_ != nullptr) {
        renderTarget_->Unlock(nullptr);
    }
    return 0;
}

HRESULT IDirect3DDeviceImp7::SetRenderTarget(IDirectDrawSurface7* target, DWORD)
{
    // A null or foreign surface becomes a null target. No reference is taken, so the surface must
    // outlive its use here.
    renderTarget_ = dynamic_cast<IDirectDrawSurfaceImp7*>(target);
    return 0;
}

HRESULT IDirect3DDeviceImp7::GetRenderTarget(IDirectDrawSurface7** target)
{
    if (target == nullptr) {
        return kDXFailure;
    }
    *target = renderTarget_;
    return 0;
}

HRESULT IDirect3DDeviceImp7::Clear(DWORD, D3DRECT*, DWORD, D3DCOLOR colour, D3DVALUE z, DWORD)
{
    // The colour is packed as ARGB, one byte each: 0x80FF4000 gives red 255/255 = 1.0, green
    // 64/255 = 0.25, blue 0 and alpha 128/255 = 0.50.
    glClearColor(static_cast<float>((colour >> 16) & 0xFF) / 255.0f, static_cast<float>((colour >> 8) & 0xFF) / 255.0f,
                 static_cast<float>(colour & 0xFF) / 255.0f, static_cast<float>(colour >> 24) / 255.0f);
    glClearDepth(z);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    sceneFlag_ = true;
    return 0;
}

HRESULT IDirect3DDeviceImp7::SetTransform(D3DTRANSFORMSTATETYPE type, D3DMATRIX* matrix)
{
    if (matrix == nullptr) {
        return kDXFailure;
    }
    return transforms_.SetTransform(type, *matrix);
}

HRESULT IDirect3DDeviceImp7::GetTransform(D3DTRANSFORMSTATETYPE type, D3DMATRIX* matrix)
{
    if (matrix == nullptr) {
        return kDXFailure;
    }
    return transforms_.GetTransform(type, *matrix);
}

HRESULT IDirect3DDeviceImp7::SetRenderState(D3DRENDERSTATETYPE state, DWORD value)
{
    return stages_.SetRenderState(state, value);
}

HRESULT IDirect3DDeviceImp7::SetTextureStageState(DWORD stage, D3DTEXTURESTAGESTATETYPE type, DWORD value)
{
    return stages_.SetTextureStageState(stage, type, value);
}

HRESULT IDirect3DDeviceImp7::SetTexture(DWORD stage, IDirectDrawSurface7* texture)
{
    // A surface of another implementation reaches the stage as null, just as a null texture does.
    stages_.SetStageTexture(static_cast<std::int32_t>(stage), dynamic_cast<IDirectDrawSurfaceImp7*>(texture));
    return 0;
}

HRESULT IDirect3DDeviceImp7::GetTexture(DWORD stage, IDirectDrawSurface7** texture)
{
    if (texture == nullptr) {
        return kDXFailure;
    }
    // The stage hands out the implementation type, so a local of that type is needed before
    // converting to the interface pointer; it starts null in case nothing is written.
    IDirectDrawSurfaceImp7* held = nullptr;
    stages_.GetStageTexture(static_cast<std::int32_t>(stage), &held);
    *texture = held;
    return 0;
}

} // namespace Tarsk

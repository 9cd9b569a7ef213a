/** @file IDirect3DDeviceImp7.h The emulated Direct3D device: states, transforms and primitives drawn into its render target's OpenGL context. */
#pragma once

#include "platform/ddraw/Direct3D.h"
#include "platform/ddraw/TextureStageState.h"
#include "platform/ddraw/TransformSet.h"
#include "platform/win32/IUnknownImp.h"

#include <cstdint>

namespace Tarsk {

class IDirectDrawSurfaceImp7;
class IDirectDrawStandardSurfaceImp7;

/// Draws into the context of its render target: the main context for the display's hidden
/// render surface, or a framebuffer of the main context that another standard surface's
/// memory receives. Made with new (count 1), gone with its last Release.
class IDirect3DDeviceImp7 : public Windows::IDirect3DDevice7, public IUnknownImp, public TransformSet::Device {
public:
    /// A null target leaves the device without one; every draw then fails.
    explicit IDirect3DDeviceImp7(IDirectDrawSurfaceImp7* target);

    Windows::HRESULT QueryInterface(const Windows::GUID&, void**) override { return 0; }
    std::uint32_t AddRef() override;
    std::uint32_t Release() override;

    Windows::HRESULT GetCaps(Windows::D3DDEVICEDESC7* caps) override;
    Windows::HRESULT EnumTextureFormats(Windows::LPD3DENUMPIXELFORMATSCALLBACK callback, void* context) override;
    Windows::HRESULT BeginScene() override;
    Windows::HRESULT EndScene() override;
    Windows::HRESULT GetDirect3D(Windows::IDirect3D7**) override { return 0; }
    Windows::HRESULT SetRenderTarget(Windows::IDirectDrawSurface7* target, Windows::DWORD flags) override;
    Windows::HRESULT GetRenderTarget(Windows::IDirectDrawSurface7** target) override;
    Windows::HRESULT Clear(Windows::DWORD count, Windows::D3DRECT* rects, Windows::DWORD flags,
                           Windows::D3DCOLOR colour, Windows::D3DVALUE z, Windows::DWORD stencil) override;
    Windows::HRESULT SetTransform(Windows::D3DTRANSFORMSTATETYPE type, Windows::D3DMATRIX* matrix) override;
    Windows::HRESULT GetTransform(Windows::D3DTRANSFORMSTATETYPE type, Windows::D3DMATRIX* matrix) override;
    Windows::HRESULT SetViewport(Windows::D3DVIEWPORT7*) override { return 0; }
    Windows::HRESULT MultiplyTransform(Windows::D3DTRANSFORMSTATETYPE, Windows::D3DMATRIX*) override { return 0; }
    Windows::HRESULT GetViewport(Windows::D3DVIEWPORT7*) override { return 0; }
    Windows::HRESULT SetMaterial(Windows::D3DMATERIAL7*) override { return 0; }
    Windows::HRESULT GetMaterial(Windows::D3DMATERIAL7*) override { return 0; }
    Windows::HRESULT SetLight(Windows::DWORD, Windows::D3DLIGHT7*) override { return 0; }
    Windows::HRESULT GetLight(Windows::DWORD, Windows::D3DLIGHT7*) override { return 0; }
    Windows::HRESULT SetRenderState(Windows::D3DRENDERSTATETYPE state, Windows::DWORD value) override;
    Windows::HRESULT GetRenderState(Windows::D3DRENDERSTATETYPE, Windows::DWORD*) override { return 0; }
    Windows::HRESULT BeginStateBlock() override { return 0; }
    Windows::HRESULT EndStateBlock(Windows::DWORD*) override { return 0; }
    Windows::HRESULT PreLoad(Windows::IDirectDrawSurface7*) override { return 0; }
    Windows::HRESULT DrawPrimitive(Windows::D3DPRIMITIVETYPE type, Windows::DWORD fvf, void* vertices,
                                   Windows::DWORD vertexCount, Windows::DWORD flags) override;
    Windows::HRESULT DrawIndexedPrimitive(Windows::D3DPRIMITIVETYPE, Windows::DWORD, void*, Windows::DWORD,
                                          Windows::WORD*, Windows::DWORD, Windows::DWORD) override
    {
        return 0;
    }
    Windows::HRESULT SetClipStatus(Windows::D3DCLIPSTATUS*) override { return 0; }
    Windows::HRESULT GetClipStatus(Windows::D3DCLIPSTATUS*) override { return 0; }
    Windows::HRESULT DrawPrimitiveStrided(Windows::D3DPRIMITIVETYPE, Windows::DWORD,
                                          Windows::D3DDRAWPRIMITIVESTRIDEDDATA*, Windows::DWORD,
                                          Windows::DWORD) override
    {
        return 0;
    }
    Windows::HRESULT DrawIndexedPrimitiveStrided(Windows::D3DPRIMITIVETYPE, Windows::DWORD,
                                                 Windows::D3DDRAWPRIMITIVESTRIDEDDATA*, Windows::DWORD,
                                                 Windows::WORD*, Windows::DWORD, Windows::DWORD) override
    {
        return 0;
    }
    Windows::HRESULT DrawPrimitiveVB(Windows::D3DPRIMITIVETYPE type, Windows::IDirect3DVertexBuffer7* buffer,
                                     Windows::DWORD startVertex, Windows::DWORD vertexCount,
                                     Windows::DWORD flags) override;
    Windows::HRESULT DrawIndexedPrimitiveVB(Windows::D3DPRIMITIVETYPE type, Windows::IDirect3DVertexBuffer7* buffer,
                                            Windows::DWORD startVertex, Windows::DWORD vertexCount,
                                            Windows::WORD* indices, Windows::DWORD indexCount,
                                            Windows::DWORD flags) override;
    Windows::HRESULT ComputeSphereVisibility(Windows::D3DVECTOR*, Windows::D3DVALUE*, Windows::DWORD, Windows::DWORD,
                                             Windows::DWORD*) override
    {
        return 0;
    }
    Windows::HRESULT GetTexture(Windows::DWORD stage, Windows::IDirectDrawSurface7** texture) override;
    Windows::HRESULT SetTexture(Windows::DWORD stage, Windows::IDirectDrawSurface7* texture) override;
    Windows::HRESULT GetTextureStageState(Windows::DWORD, Windows::D3DTEXTURESTAGESTATETYPE,
                                          Windows::DWORD*) override
    {
        return 0;
    }
    Windows::HRESULT SetTextureStageState(Windows::DWORD stage, Windows::D3DTEXTURESTAGESTATETYPE type,
                                          Windows::DWORD value) override;
    Windows::HRESULT ValidateDevice(Windows::DWORD*) override { return 0; }
    Windows::HRESULT ApplyStateBlock(Windows::DWORD) override { return 0; }
    Windows::HRESULT CaptureStateBlock(Windows::DWORD) override { return 0; }
    Windows::HRESULT DeleteStateBlock(Windows::DWORD) override { return 0; }
    Windows::HRESULT CreateStateBlock(Windows::D3DSTATEBLOCKTYPE, Windows::DWORD*) override { return 0; }
    Windows::HRESULT Load(Windows::IDirectDrawSurface7*, Windows::POINT*, Windows::IDirectDrawSurface7*,
                          Windows::RECT*, Windows::DWORD) override
    {
        return 0;
    }
    Windows::HRESULT LightEnable(Windows::DWORD, Windows::BOOL) override { return 0; }
    Windows::HRESULT GetLightEnable(Windows::DWORD, Windows::BOOL*) override { return 0; }
    Windows::HRESULT SetClipPlane(Windows::DWORD, Windows::D3DVALUE*) override { return 0; }
    Windows::HRESULT GetClipPlane(Windows::DWORD, Windows::D3DVALUE*) override { return 0; }
    Windows::HRESULT GetInfo(Windows::DWORD, void*, Windows::DWORD) override { return 0; }

    /// Makes the surface the first and current render target and takes its context;
    /// kDXFailure for a null surface, which changes nothing else.
    Windows::HRESULT AttachRenderTarget(IDirectDrawSurfaceImp7* target);
    /// Readies the target to be drawn into: a standard surface without a context gets its
    /// off-screen one; one with a context is locked and its context made current.
    void PrepareRenderTarget();
    void SetDeviceContext(const GLContextRef& context);

    IDirectDrawSurfaceImp7* GetTransformTarget() override { return renderTarget_; }
    GLContextRef GetTransformContext() override { return context_; }

    TextureStageState& GetTextureStageState() { return stages_; }
    TransformSet& GetTransformSet() { return transforms_; }
    /// Raised by BeginScene and Clear: the frame in the drawable is the device's, and the
    /// front surface's next Flip presents it as it is and lowers the flag.
    bool GetSceneFlag() const { return sceneFlag_; }
    void ClearSceneFlag() { sceneFlag_ = false; }
    const GLContextRef& GetContext() const { return context_; }

    /// The device's texture formats in order, the hidden ones left out.
    static constexpr int kTextureFormats = 4;
    /// Shows every texture format again: GetCaps hides the compressed one for the run on
    /// a card without S3TC, and a test must be able to start afresh.
    static void ResetTextureFormatTable();

protected:
    /// Leaves the display's current device when it is this one.
    ~IDirect3DDeviceImp7() override;

private:
    /// The target as a standard surface, when it is one.
    IDirectDrawStandardSurfaceImp7* StandardTarget() const;
    /// Makes the context current; the target, when it is a standard surface, whose
    /// framebuffer the draw then binds. Throws std::exception while there is no context.
    IDirectDrawStandardSurfaceImp7* MakeTargetCurrent();

    GLContextRef context_;
    TransformSet transforms_;
    TextureStageState stages_;
    bool sceneFlag_ = false;
    IDirectDrawSurfaceImp7* firstRenderTarget_ = nullptr; ///< not counted
    IDirectDrawSurfaceImp7* renderTarget_ = nullptr;      ///< not counted
};

} // namespace Tarsk

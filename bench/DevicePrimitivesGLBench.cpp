/** @file DevicePrimitivesGLBench.cpp A batch of primitives through the Direct3D device: transformed vertices from memory, and an array-format vertex buffer. */
#include "GLBenchMain.h"
#include "platform/ddraw/IDirect3DDeviceImp7.h"
#include "platform/ddraw/IDirect3DImp7.h"
#include "platform/ddraw/IDirectDrawStandardSurfaceImp7.h"
#include "platform/shell/GLContextRef.h"

#include "support/HeldSurface.h"

#include <GL/gl.h>
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstring>
#include <functional>
#include <vector>

namespace {

using namespace Windows;

/// Triangles per batch: a screenful of small quads.
constexpr DWORD kTriangles = 512;

/// A device on a 1024 x 768 render surface in the main context of a hidden window, as the
/// display mode makes it; the draw runs once per iteration, finished each time.
void WithDevice(benchmark::State& state, const std::function<void(IDirect3DDevice7&, Tarsk::IDirect3DImp7&)>& draw)
{
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
    SDL_Window* window = SDL_CreateWindow("bench", 0, 0, 1024, 768, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    SDL_GLContext made = window != nullptr ? SDL_GL_CreateContext(window) : nullptr;
    if (made == nullptr) {
        state.SkipWithError("no OpenGL context");
    } else {
        GLContextRef context;
        MakeContextRef(context, made, window);
        MakeContextCurrent(context);
        GetGLVersion(context);
        {
            HeldSurface<Tarsk::IDirectDrawStandardSurfaceImp7> hidden(new Tarsk::IDirectDrawStandardSurfaceImp7);
            const DDSURFACEDESC2 description = SurfaceDescription(1024, 768);
            hidden->InitSurface(nullptr, &description);
            hidden->SetRenderContext(context);
            auto* device = new Tarsk::IDirect3DDeviceImp7(hidden.get());
            auto* direct3D = new Tarsk::IDirect3DImp7;
            device->BeginScene();
            draw(*device, *direct3D);
            device->EndScene();
            direct3D->Release();
            device->Release();
        }
        state.SetItemsProcessed(state.iterations() * kTriangles);
        ForgetMainContext();
        MakeContextCurrent(GLContextRef{});
        SDL_GL_DeleteContext(made);
    }
    if (window != nullptr) {
        SDL_DestroyWindow(window);
    }
}

void Put(std::uint8_t* at, std::initializer_list<float> values)
{
    for (const float value : values) {
        std::memcpy(at, &value, sizeof value);
        at += sizeof value;
    }
}

/// Quads of 16 x 16 pixels in rows, as two triangles each, in the 0x144 layout.
void PixelQuads(benchmark::State& state)
{
    std::vector<std::uint8_t> vertices(kTriangles * 3 * 28);
    for (DWORD i = 0; i < kTriangles / 2; ++i) {
        const float x = static_cast<float>(i % 64) * 16;
        const float y = static_cast<float>(i / 64) * 16;
        const float corners[6][2] = {{x, y}, {x + 16, y}, {x, y + 16}, {x + 16, y}, {x + 16, y + 16}, {x, y + 16}};
        for (int c = 0; c < 6; ++c) {
            std::uint8_t* vertex = vertices.data() + (i * 6 + c) * 28;
            Put(vertex, {corners[c][0], corners[c][1], 0, 1});
            const std::uint32_t colour = 0xFF000000 | (i * 0x010203);
            std::memcpy(vertex + 16, &colour, sizeof colour);
        }
    }
    WithDevice(state, [&](IDirect3DDevice7& device, Tarsk::IDirect3DImp7&) {
        for (auto _ : state) {
            device.DrawPrimitive(D3DPT_TRIANGLELIST, 0x144, vertices.data(), kTriangles * 3, 0);
            glFinish();
        }
    });
}
BENCHMARK(PixelQuads);

/// The same count of triangles from one 0x142 buffer, whose arrays are set up once.
void ArrayBufferTriangles(benchmark::State& state)
{
    WithDevice(state, [&](IDirect3DDevice7& device, Tarsk::IDirect3DImp7& direct3D) {
        D3DVERTEXBUFFERDESC description{sizeof(D3DVERTEXBUFFERDESC), 0, 0x142, kTriangles * 3};
        IDirect3DVertexBuffer7* buffer = nullptr;
        if (direct3D.CreateVertexBuffer(&description, &buffer, 0) != 0) {
            state.SkipWithError("no vertex buffer");
            return;
        }
        void* memory = nullptr;
        buffer->Lock(0, &memory, nullptr);
        auto* bytes = static_cast<std::uint8_t*>(memory);
        for (DWORD v = 0; v < kTriangles * 3; ++v) {
            const float x = static_cast<float>(v % 61) / 30.0f - 1.0f;
            const float y = static_cast<float>(v % 37) / 18.0f - 1.0f;
            Put(bytes + v * 24, {x, y, 0});
        }
        buffer->Unlock();
        for (auto _ : state) {
            device.DrawPrimitiveVB(D3DPT_TRIANGLELIST, buffer, 0, kTriangles * 3, 0);
            glFinish();
        }
        buffer->Release();
    });
}
BENCHMARK(ArrayBufferTriangles);

} // namespace

int main(int argc, char** argv)
{
    return RunGLBenchmarks(argc, argv);
}

/** @file IDirect3DVertexBufferImp7Test.cpp Vertex buffers without a display: strides by format, sizes, locks and the description. */
#include "platform/ddraw/IDirect3DVertexBufferImp7.h"

#include "platform/ddraw/IDirect3DImp7.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace Windows;
using Tarsk::IDirect3DVertexBufferImp7;

template <typename T>
struct Released {
    void operator()(T* object) const { object->Release(); }
};
template <typename T>
using Held = std::unique_ptr<T, Released<T>>;

Held<IDirect3DVertexBufferImp7> MakeBuffer(DWORD fvf, DWORD vertices)
{
    Held<Tarsk::IDirect3DImp7> direct3D(new Tarsk::IDirect3DImp7);
    D3DVERTEXBUFFERDESC description{sizeof(D3DVERTEXBUFFERDESC), 0, fvf, vertices};
    IDirect3DVertexBuffer7* made = nullptr;
    EXPECT_EQ(direct3D->CreateVertexBuffer(&description, &made, 0), 0);
    return Held<IDirect3DVertexBufferImp7>(dynamic_cast<IDirect3DVertexBufferImp7*>(made));
}

TEST(IDirect3DVertexBufferImp7Test, TheStrideAddsUpThePartsOfTheFormat)
{
    struct Case {
        DWORD fvf;
        std::uint32_t stride;
    };
    const Case cases[] = {
        {0x142, 24},     // XYZ, DIFFUSE, one set of 2 floats
        {0x1C4, 32},     // XYZRHW, DIFFUSE, SPECULAR, one set
        {0x152, 36},     // XYZ, NORMAL, DIFFUSE, one set
        {0x006, 16},     // XYZRHW wins over XYZ
        {0x212, 40},     // two sets
        {0x30102, 16},   // one set of 1 float (its bits 16-17 are 3)
        {0x10102, 24},   // one set of 3 floats
        {0x20202, 36},   // set 0 of 4 floats, set 1 of 2
        {0x000, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IDirect3DVertexBufferImp7::StrideOf(c.fvf), c.stride) << std::hex << c.fvf;
    }
}

TEST(IDirect3DVertexBufferImp7Test, SizeCountAndDescriptionFollowTheRequest)
{
    const Held<IDirect3DVertexBufferImp7> buffer = MakeBuffer(0x142, 10);
    ASSERT_NE(buffer, nullptr);
    EXPECT_EQ(buffer->GetSize(), 240u);
    EXPECT_EQ(buffer->GetStride(), 24u);
    EXPECT_EQ(buffer->GetVertexCount(), 10u);
    EXPECT_EQ(buffer->GetVertexFormat().fvf, 0x142u);
    D3DVERTEXBUFFERDESC described{};
    EXPECT_EQ(buffer->GetVertexBufferDesc(&described), 0);
    EXPECT_EQ(described.dwSize, sizeof(D3DVERTEXBUFFERDESC));
    EXPECT_EQ(described.dwFVF, 0x142u);
    EXPECT_EQ(described.dwNumVertices, 10u);

    // Integer division; a format of no parts has no vertices and divides by nothing.
    EXPECT_EQ(Tarsk::VertexBuffer(1000, 24).GetVertexCount(), 41u);
    EXPECT_EQ(Tarsk::VertexBuffer(1000, 0).GetVertexCount(), 0u);
}

TEST(IDirect3DVertexBufferImp7Test, NestedLocksCountAndHandOutTheSameMemory)
{
    const Held<IDirect3DVertexBufferImp7> buffer = MakeBuffer(0x002, 4);
    void* first = nullptr;
    void* second = nullptr;
    EXPECT_EQ(buffer->Lock(0, &first, nullptr), 0);
    EXPECT_EQ(buffer->Lock(0, &second, nullptr), 0);
    EXPECT_EQ(first, second);
    EXPECT_EQ(first, buffer->GetMemory());
    EXPECT_EQ(buffer->GetLockCount(), 2u);
    EXPECT_EQ(buffer->Unlock(), 0);
    EXPECT_EQ(buffer->Unlock(), 0);
    EXPECT_EQ(buffer->Unlock(), 0);
    EXPECT_EQ(buffer->GetLockCount(), 0u);
    EXPECT_EQ(buffer->Lock(0, nullptr, nullptr), Tarsk::kDXFailure);
}

TEST(IDirect3DVertexBufferImp7Test, ABufferBeyondFourGigabytesIsRefused)
{
    Held<Tarsk::IDirect3DImp7> direct3D(new Tarsk::IDirect3DImp7);
    D3DVERTEXBUFFERDESC description{sizeof(D3DVERTEXBUFFERDESC), 0, 0x212, 0x10000000};
    IDirect3DVertexBuffer7* made = nullptr;
    EXPECT_EQ(direct3D->CreateVertexBuffer(&description, &made, 0), Tarsk::kDXFailure);
    EXPECT_EQ(made, nullptr);
    EXPECT_EQ(direct3D->CreateVertexBuffer(nullptr, &made, 0), Tarsk::kDXFailure);
}

} // namespace

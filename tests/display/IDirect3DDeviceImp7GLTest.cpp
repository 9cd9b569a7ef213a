/** @file IDirect3DDeviceImp7GLTest.cpp The device in a real context: capabilities, clear, and primitives of each kind drawn into an off-screen target. */
#define GL_GLEXT_PROTOTYPES 1
#include "platform/ddraw/IDirect3DDeviceImp7.h"

#include "platform/ddraw/IDirect3DImp7.h"
#include "platform/ddraw/IDirect3DVertexBufferImp7.h"
#include "platform/ddraw/IDirectDrawStandardSurfaceImp7.h"
#include "platform/ddraw/VertexFormat.h"
#include "platform/ddraw/CurrentDevice.h"
#include "support/HeldSurface.h"

#include "StageSurface.h"
#include "SurfaceContexts.h"

#include <GL/glext.h>

#include <array>
#include <cstring>
#include <vector>

namespace {

using namespace Windows;
using Tarsk::IDirect3DDeviceImp7;
using Tarsk::IDirect3DVertexBufferImp7;
using Tarsk::IDirectDrawStandardSurfaceImp7;

/// RGB555 with the alpha bit, as the 16-bit surfaces hold them.
constexpr std::uint16_t kBlack = 0x8000;
// Each colour is the alpha bit 0x8000 with one full 5-bit channel: red 0x7C00, green 0x03E0, blue
// 0x001F.
constexpr std::uint16_t kRed = 0xFC00;
constexpr std::uint16_t kGreen = 0x83E0;
constexpr std::uint16_t kBlue = 0x801F;
constexpr std::uint16_t kWhite = 0xFFFF;

constexpr DWORD kWidth = 64;
constexpr DWORD kHeight = 32;

template <typename T>
struct Released {
    // The objects count their references, so a holder gives back the one it owns and leaves the
    // deletion to the object.
    void operator()(T* object) const { object->Release(); }
};
template <typename T>
using Held = std::unique_ptr<T, Released<T>>;

void Put(std::vector<std::uint8_t>& bytes, std::size_t at, std::initializer_list<float> values)
{
    // The values go in one after the other from byte at: three floats at 12 fill bytes 12 to 23.
    // The copy is bytewise because an offset need not be aligned for a float. The caller must have
    // made the vector long enough.
    for (const float value : values) {
        std::memcpy(bytes.data() + at, &value, sizeof value);
        at += sizeof value;
    }
}

void PutColour(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t colour)
{
    // The colour is one 32-bit number, 0xAARRGGBB, kept in the machine's byte order as the vertex
    // formats hold it.
    std::memcpy(bytes.data() + at, &colour, sizeof colour);
}

/// The first context is the main one; the device draws into a 64 x 32 standard surface
/// that gets its off-screen framebuffer at the first BeginScene.
class IDirect3DDeviceImp7GLTest : public SurfaceContexts {
protected:
    void SetUp() override
    {
        SurfaceContexts::SetUp();
        GetGLVersion(contexts_[0]);
        // The table outlives a device: a test that forbids a format would change the counts of the
        // next one without this reset.
        IDirect3DDeviceImp7::ResetTextureFormatTable();
        const DDSURFACEDESC2 description = SurfaceDescription(kWidth, kHeight);
        target_->InitSurface(nullptr, &description);
        // The device gets the target as a plain pointer, so the surface must be initialised before
        // this and must outlive the device.
        device_.reset(new IDirect3DDeviceImp7(target_.get()));
    }
    void TearDown() override
    {
        // The device goes before the surface it draws into, and both go before the base class
        // takes the contexts down, since their OpenGL objects live in those contexts.
        device_.reset();
        target_.reset();
        IDirect3DDeviceImp7::ResetTextureFormatTable();
        ForgetMainContext();
        SurfaceContexts::TearDown();
    }

    /// A scene begun: the target has its framebuffer, the first draw applied every state.
    void BeginScene()
    {
        ASSERT_EQ(device_->BeginScene(), 0);
        ASSERT_NE(target_->GetOffscreenFramebuffer(), 0u);
        // Cleared to black, alpha 1, and already read back.
        DDSURFACEDESC2 description;
        // The description is copied without a lock, because the scene has begun and may hold the
        // surface locked.
        target_->CopySurfaceDesc(&description);
        ASSERT_NE(description.lpSurface, nullptr);
        std::uint16_t corner = 0;
        std::memcpy(&corner, description.lpSurface, 2);
        EXPECT_EQ(corner, kBlack);
        // A draw of no vertices is accepted even with a null pointer, while the same call with a
        // count of 3 is refused.
        ASSERT_EQ(device_->DrawPrimitive(D3DPT_TRIANGLELIST, 0x144, nullptr, 0, 0), 0);
    }

    /// The target's pixel at (x, y) from the top left, after the scene ended.
    std::uint16_t Pixel(DWORD x, DWORD y)
    {
        // The scene has to end first so that the surface can be locked and read. It is begun again
        // below, so a test can go on drawing after each pixel it looks at.
        device_->EndScene();
        DDSURFACEDESC2 locked;
        locked.dwSize = sizeof locked;
        // 0 stays the answer when the lock fails. It matches none of the colours above, which have
        // the alpha bit set, so a comparison with any of them fails.
        std::uint16_t pixel = 0;
        if (target_->Lock(nullptr, &locked, 0, nullptr) == 0) {
            // Rows are lPitch bytes apart and a pixel takes 2 bytes: with a pitch of 128, pixel
            // (18, 2) lies at 2 * 128 + 18 * 2 = 292.
            std::memcpy(&pixel, static_cast<const std::uint8_t*>(locked.lpSurface) + y * locked.lPitch + x * 2, 2);
            target_->Unlock(nullptr);
        }
        device_->BeginScene();
        return pixel;
    }

    Held<IDirect3DVertexBufferImp7> MakeBuffer(DWORD fvf, const std::vector<std::uint8_t>& vertices)
    {
        // The vertex count follows from the format: 144 bytes of 0x142, at 24 bytes each, make 6
        // vertices. The bytes must be a whole number of vertices, since the division drops a
        // remainder that the copy below would still write.
        const DWORD stride = IDirect3DVertexBufferImp7::StrideOf(fvf);
        D3DVERTEXBUFFERDESC description{sizeof(D3DVERTEXBUFFERDESC), 0, fvf,
                                        static_cast<DWORD>(vertices.size() / stride)};
        IDirect3DVertexBuffer7* made = nullptr;
        EXPECT_EQ(direct3D_->CreateVertexBuffer(&description, &made, 0), 0);
        void* memory = nullptr;
        made->Lock(0, &memory, nullptr);
        std::memcpy(memory, vertices.data(), vertices.size());
        made->Unlock();
        // The holder takes over the reference that came with the buffer's creation, so nothing is
        // added here.
        return Held<IDirect3DVertexBufferImp7>(dynamic_cast<IDirect3DVertexBufferImp7*>(made));
    }

    Held<Tarsk::IDirect3DImp7> direct3D_{new Tarsk::IDirect3DImp7};
    HeldSurface<IDirectDrawStandardSurfaceImp7> target_{new IDirectDrawStandardSurfaceImp7};
    // Declared last, the device is destroyed first if TearDown did not get to it, while its target
    // still exists.
    Held<IDirect3DDeviceImp7> device_;
};

/// One triangle over the whole view in clip coordinates, the format's other parts at the
/// given offsets left as the caller puts them.
std::vector<std::uint8_t> CoveringTriangle(std::size_t stride)
{
    std::vector<std::uint8_t> vertices(3 * stride);
    // The long edge from (3, -1) to (-1, 3) passes through (1, 1), so the whole view from -1 to 1
    // lies inside one triangle. The bytes after each position stay 0.
    Put(vertices, 0, {-1, -1, 0});
    Put(vertices, stride, {3, -1, 0});
    Put(vertices, 2 * stride, {-1, 3, 0});
    return vertices;
}

TEST_F(IDirect3DDeviceImp7GLTest, CapsReadTheCardAndS3TCCanBeForbiddenForTheRun)
{
    // A context other than the main one is made current, so that the check below shows whether
    // reading the card leaves it in place.
    MakeContextCurrent(contexts_[1]);
    D3DDEVICEDESC7 caps;
    ASSERT_EQ(device_->GetCaps(&caps), 0);
    EXPECT_EQ(caps.dwDevCaps, 0x4000u);
    EXPECT_GE(caps.dwMaxTextureWidth, 1024u);
    EXPECT_EQ(caps.dwMaxTextureHeight, caps.dwMaxTextureWidth);
    GLContextRef current;
    GetCurrentContextRef(current);
    EXPECT_EQ(current.context, contexts_[1].context);
    // Mesa's version text has no vendor word.
    EXPECT_EQ(Tarsk::CardSettings::Shared().DictionaryName(), "CardSettings#");

    auto count = [this] {
        int seen = 0;
        // The callback is a plain function pointer and can capture nothing, so the counter travels
        // through the context pointer.
        device_->EnumTextureFormats(
            [](DDPIXELFORMAT*, void* context) {
                ++*static_cast<int*>(context);
                return D3DENUMRET_OK;
            },
            &seen);
        return seen;
    };
    EXPECT_EQ(count(), 4); // Mesa has S3TC

    // The dictionary carries the name just checked, CardSettings# with no vendor after it. Under
    // another key the setting would not be found.
    prefs_.WriteDefaults("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
                         "<key>CardSettings#</key>\n<dict>\n"
                         "<key>GL_EXT_texture_compression_s3tc</key><string>-1</string>\n"
                         "</dict>\n</dict>\n</plist>\n");
    TempPreferences::Refresh();
    ASSERT_EQ(device_->GetCaps(&caps), 0);
    // One format fewer than before: the capabilities were read again and the compressed one
    // dropped out.
    EXPECT_EQ(count(), 3);
    prefs_.WriteDefaults("");
    TempPreferences::Refresh();
    ASSERT_EQ(device_->GetCaps(&caps), 0);
    // Lifting the ban does not bring the format back: the count stays at 3 until the table is
    // reset, which SetUp and TearDown do.
    EXPECT_EQ(count(), 3);
    EXPECT_EQ(GLErrors(), "");
}

TEST_F(IDirect3DDeviceImp7GLTest, ClearFillsTheDrawableAndRaisesTheSceneFlag)
{
    // The display's hidden render surface draws in the main context, on the window.
    HeldSurface<IDirectDrawStandardSurfaceImp7> hidden(new IDirectDrawStandardSurfaceImp7);
    const DDSURFACEDESC2 description = SurfaceDescription(kWidth, kWidth);
    hidden->InitSurface(nullptr, &description);
    // Given a context of its own to draw in, this surface needs no off-screen framebuffer, and
    // what the device clears can be read from the window's buffer.
    hidden->SetRenderContext(contexts_[0]);
    Held<IDirect3DDeviceImp7> device(new IDirect3DDeviceImp7(hidden.get()));
    EXPECT_FALSE(device->GetSceneFlag());
    // 0x80FF0000 is alpha 0x80 and red 0xFF. OpenGL takes red first and alpha last, so the clear
    // value must read 1, 0, 0 and 128 / 255.
    EXPECT_EQ(device->Clear(0, nullptr, 0, 0x80FF0000, 1.0f, 0), 0);
    EXPECT_TRUE(device->GetSceneFlag());
    std::array<float, 4> clear{};
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clear.data());
    EXPECT_EQ(clear, (std::array<float, 4>{1.0f, 0.0f, 0.0f, 128.0f / 255.0f}));
    std::array<unsigned char, 4> pixel{};
    // Nothing has been presented, so the cleared pixels are still in the back buffer.
    glReadBuffer(GL_BACK);
    glReadPixels(5, 5, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
    EXPECT_EQ(pixel[0], 255);
    EXPECT_EQ(pixel[1], 0);
    EXPECT_EQ(pixel[2], 0);
    float depth = 0;
    // 0.25 has an exact binary form, so the depth can be compared without a tolerance.
    EXPECT_EQ(device->Clear(0, nullptr, 0, 0, 0.25f, 0), 0);
    glGetFloatv(GL_DEPTH_CLEAR_VALUE, &depth);
    EXPECT_EQ(depth, 0.25f);
    device->ClearSceneFlag();
    EXPECT_FALSE(device->GetSceneFlag());
    EXPECT_EQ(GLErrors(), "");
}

TEST_F(IDirect3DDeviceImp7GLTest, ASceneOnTheMainContextKeepsItsTargetLockedUntilItEnds)
{
    // A device made while another is current readies its target at once: the hidden
    // surface has its pixels and is unlocked again.
    Tarsk::SetCurrentDevice(device_.get());
    HeldSurface<IDirectDrawStandardSurfaceImp7> hidden(new IDirectDrawStandardSurfaceImp7);
    const DDSURFACEDESC2 description = SurfaceDescription(kWidth, kHeight);
    hidden->InitSurface(nullptr, &description);
    hidden->SetRenderContext(contexts_[0]);
    EXPECT_EQ(target_->GetPitch(), 0u); // made with none current: untouched
    Held<IDirect3DDeviceImp7> device(new IDirect3DDeviceImp7(hidden.get()));
    // The current device matters while the second one is being made. It is taken away again at
    // once so that the rest of the test runs without one.
    Tarsk::SetCurrentDevice(nullptr);
    // 16-bit pixels take 2 bytes each: 64 of them make a pitch of 128.
    EXPECT_EQ(hidden->GetPitch(), 2 * kWidth);
    // With the other context current, BeginScene itself has to change to the target's context for
    // the comparison below to hold.
    MakeContextCurrent(contexts_[1]);
    ASSERT_EQ(device->BeginScene(), 0);
    GLContextRef current;
    GetCurrentContextRef(current);
    EXPECT_EQ(current.context, contexts_[0].context);
    EXPECT_TRUE(device->GetSceneFlag());
    // The scene holds the target's lock, so a second one is refused. The same call succeeds after
    // EndScene, which shows that the scene gave its lock back.
    EXPECT_EQ(hidden->Lock(nullptr, nullptr, 0, nullptr), Tarsk::kDXFailure);
    EXPECT_EQ(device->EndScene(), 0);
    EXPECT_EQ(hidden->Lock(nullptr, nullptr, 0, nullptr), 0);
    hidden->Unlock(nullptr);

    // Textures are the stages', kept without a reference.
    StageSurface* texture = new StageSurface;
    IDirectDrawSurface7* held = nullptr;
    EXPECT_EQ(device->SetTexture(0, texture), 0);
    EXPECT_EQ(device->GetTexture(0, &held), 0);
    EXPECT_EQ(held, texture);
    // The count is still the 1 of its creation: neither setting the texture nor asking for it
    // added a reference.
    EXPECT_EQ(texture->GetReferenceCount(), 1u);
    // This gives up the last reference. The stage must then answer null, since the pointer it kept
    // would lead to a deleted surface.
    texture->Release();
    EXPECT_EQ(device->GetTexture(0, &held), 0);
    EXPECT_EQ(held, nullptr);
    EXPECT_EQ(GLErrors(), "");
}

TEST_F(IDirect3DDeviceImp7GLTest, RefusedDrawsAnswerTheFailureAndDrawNothing)
{
    BeginScene();
    // The strides belong to the two formats used here: 28 bytes for 0x144 and 32 for 0x112.
    std::vector<std::uint8_t> vertices = CoveringTriangle(28);
    std::vector<std::uint8_t> world = CoveringTriangle(32);
    const Held<IDirect3DVertexBufferImp7> buffer = MakeBuffer(0x112, world);
    std::uint16_t indices[3] = {0, 1, 2};
    // The buffer holds vertices 0 to 2, so index 3 is one past its end.
    std::uint16_t beyond[3] = {0, 1, 3};
    // The plain draws are refused for three reasons in turn: no vertices, a triangle fan, and a
    // format that this call has no routine for.
    EXPECT_EQ(device_->DrawPrimitive(D3DPT_TRIANGLELIST, 0x144, nullptr, 3, 0), Tarsk::kDXFailure);
    EXPECT_EQ(device_->DrawPrimitive(D3DPT_TRIANGLEFAN, 0x144, vertices.data(), 3, 0), Tarsk::kDXFailure);
    EXPECT_EQ(device_->DrawPrimitive(D3DPT_TRIANGLELIST, 0x112, world.data(), 3, 0), Tarsk::kDXFailure);
    EXPECT_EQ(device_->DrawPrimitiveVB(D3DPT_TRIANGLELIST, nullptr, 0, 3, 0), Tarsk::kDXFailure);
    EXPECT_EQ(device_->DrawIndexedPrimitiveVB(D3DPT_TRIANGLELIST, buffer.get(), 0, 3, nullptr, 3, 0),
              Tarsk::kDXFailure);
    EXPECT_EQ(device_->DrawIndexedPrimitiveVB(D3DPT_TRIANGLELIST, buffer.get(), 0, 3, beyond, 3, 0),
              Tarsk::kDXFailure);
    // Starting at vertex 1 with 3 vertices would need 4, and the buffer has 3.
    EXPECT_EQ(device_->DrawIndexedPrimitiveVB(D3DPT_TRIANGLELIST, buffer.get(), 1, 3, indices, 3, 0),
              Tarsk::kDXFailure);
    // One look after the refusals is enough: a triangle drawn by any of them would have covered
    // this pixel.
    EXPECT_EQ(Pixel(10, 10), kBlack);
    // The format with neither arrays nor a plain routine is drawn only indexed.
    EXPECT_EQ(device_->DrawPrimitiveVB(D3DPT_TRIANGLELIST, buffer.get(), 0, 3, 0), 0);
    EXPECT_EQ(Pixel(10, 10), kBlack);
    EXPECT_EQ(device_->DrawIndexedPrimitiveVB(D3DPT_TRIANGLELIST, buffer.get(), 0, 3, indices, 3, 0), 0);
    // Format 0x112 carries no colour, so its routine sets white before the vertices.
    EXPECT_EQ(Pixel(10, 10), kWhite);
    EXPECT_EQ(GLErrors(), "");
}

TEST_F(IDirect3DDeviceImp7GLTest, TransformedVerticesAreDrawnInPixelsFromTheTopLeftAndTheMatricesComeBack)
{
    BeginScene();
    // A scale of 2 and not the identity: a draw that merely loaded the identity at its end would
    // fail the comparison. Being diagonal, the matrix reads the same by rows or by columns.
    const std::array<float, 16> marker = {2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 1};
    glMatrixMode(GL_PROJECTION);
    glLoadMatrixf(marker.data());
    glMatrixMode(GL_MODELVIEW);
    glLoadMatrixf(marker.data());
    // Two triangles over the rectangle (0, 0) to (16, 8), red.
    std::vector<std::uint8_t> vertices(6 * 28);
    // The two triangles share the diagonal from (16, 0) to (0, 8). Pixel (2, 2) lies in the first
    // and (14, 6) in the second, so both have to be drawn.
    const float corners[6][2] = {{0, 0}, {16, 0}, {0, 8}, {16, 0}, {16, 8}, {0, 8}};
    for (std::size_t i = 0; i < 6; ++i) {
        // x, y, z and the reciprocal w fill bytes 0 to 15, and the colour follows at 16. These
        // positions are already in pixels.
        Put(vertices, i * 28, {corners[i][0], corners[i][1], 0.5f, 1.0f});
        PutColour(vertices, i * 28 + 16, 0xFFFF0000);
    }
    EXPECT_EQ(device_->DrawPrimitive(D3DPT_TRIANGLELIST, 0x144, vertices.data(), 6, 0), 0);
    // The matrices are read before the first Pixel call, which ends the scene and begins another
    // that could set them anew.
    std::array<float, 16> projection{};
    std::array<float, 16> modelView{};
    glGetFloatv(GL_PROJECTION_MATRIX, projection.data());
    glGetFloatv(GL_MODELVIEW_MATRIX, modelView.data());
    EXPECT_EQ(projection, marker);
    EXPECT_EQ(modelView, marker);
    EXPECT_EQ(Pixel(2, 2), kRed);
    EXPECT_EQ(Pixel(14, 6), kRed);
    // (18, 2) is just right of the rectangle and (2, 10) just below it. Counted from the bottom,
    // the red would lie in rows 24 to 31 and (2, 2) would be black.
    EXPECT_EQ(Pixel(18, 2), kBlack);
    EXPECT_EQ(Pixel(2, 10), kBlack);
    EXPECT_EQ(GLErrors(), "");
}

TEST_F(IDirect3DDeviceImp7GLTest, AnArrayFormatBufferIsSetUpOnceAndDrawnFromItsStartVertexWithoutItsColours)
{
    BeginScene();
    // Vertices 0-2 over the left half, 3-5 over the right half; all red, never drawn so.
    std::vector<std::uint8_t> vertices(6 * 24);
    // The slanted edges cross the middle of the view at about -0.33 and 0.33, so x = 4 lies well
    // inside the left triangle and x = 60 inside the right one.
    const float points[6][2] = {{-1, -1}, {-0.1f, -1}, {-1, 3}, {0.1f, -1}, {1, -1}, {1, 3}};
    for (std::size_t i = 0; i < 6; ++i) {
        Put(vertices, i * 24, {points[i][0], points[i][1], 0});
        PutColour(vertices, i * 24 + 12, 0xFFFF0000);
    }
    const Held<IDirect3DVertexBufferImp7> buffer = MakeBuffer(0x142, vertices);
    EXPECT_FALSE(buffer->IsPrepared());
    // Blue is set as OpenGL's current colour while the vertices say red, so the pixel tells which
    // of the two the draw used.
    glColor3f(0.0f, 0.0f, 1.0f);
    // Vertices 3 to 5 alone are drawn: the right half turns blue and the left stays black. A start
    // vertex taken as 0 would swap the two.
    EXPECT_EQ(device_->DrawPrimitiveVB(D3DPT_TRIANGLELIST, buffer.get(), 3, 3, 0), 0);
    EXPECT_TRUE(buffer->IsPrepared());
    EXPECT_EQ(Pixel(60, 16), kBlue);
    EXPECT_EQ(Pixel(4, 16), kBlack);
    // The pointers are the vertex-array object's: outside it they may change freely.
    glDisableClientState(GL_VERTEX_ARRAY);
    glColor3f(0.0f, 1.0f, 0.0f);
    EXPECT_EQ(device_->DrawPrimitiveVB(D3DPT_TRIANGLELIST, buffer.get(), 0, 3, 0), 0);
    EXPECT_EQ(Pixel(4, 16), kGreen);
    // From vertex 4, three vertices would reach number 6, one past the last of the six.
    EXPECT_EQ(device_->DrawPrimitiveVB(D3DPT_TRIANGLELIST, buffer.get(), 4, 3, 0), Tarsk::kDXFailure);

    // The format without colours sets white for its arrays.
    std::vector<std::uint8_t> plain(3 * 20);
    for (std::size_t i = 0; i < 3; ++i) {
        Put(plain, i * 20, {points[i][0], points[i][1], 0});
    }
    const Held<IDirect3DVertexBufferImp7> white = MakeBuffer(0x102, plain);
    // Blue is set once more, but here the pixel must come out white: the routine for 0x102
    // replaces the current colour, where the one for 0x142 leaves it.
    glColor3f(0.0f, 0.0f, 1.0f);
    EXPECT_EQ(device_->DrawPrimitiveVB(D3DPT_TRIANGLELIST, white.get(), 0, 3, 0), 0);
    EXPECT_EQ(Pixel(4, 16), kWhite);
    EXPECT_EQ(GLErrors(), "");
}

/// OpenGL's current colour, normal and texture coordinates of both units: after a draw,
/// those of the last vertex that set them.
struct CurrentAttributes {
    std::array<float, 4> colour{};
    std::array<float, 3> normal{};
    std::array<float, 4> texture0{};
    std::array<float, 4> texture1{};

    static CurrentAttributes Read()
    {
        CurrentAttributes read;
        glGetFloatv(GL_CURRENT_COLOR, read.colour.data());
        glGetFloatv(GL_CURRENT_NORMAL, read.normal.data());
        // Current texture coordinates belong to the active unit, so the unit is changed before
        // each reading. Unit 0 comes last and is left active for the code that follows.
        glActiveTexture(GL_TEXTURE1);
        glGetFloatv(GL_CURRENT_TEXTURE_COORDS, read.texture1.data());
        glActiveTexture(GL_TEXTURE0);
        glGetFloatv(GL_CURRENT_TEXTURE_COORDS, read.texture0.data());
        return read;
    }
};

TEST_F(IDirect3DDeviceImp7GLTest, EachFormatReadsItsPartsAtTheirOffsets)
{
    BeginScene();
    constexpr int kNone = -1;
    struct Case {
        DWORD fvf;
        std::size_t stride;
        bool indexed;
        int normal, colour, texture0, texture1;
        bool white; ///< the colour set before the vertices
    };
    // In each row the offsets add up to the stride. For 0x112 the position takes bytes 0 to 11,
    // the normal 12 to 23 and the coordinates 24 to 31, which makes 32.
    const Case cases[] = {
        {0x112, 32, true, 12, kNone, 24, kNone, true},
        {0x142, 24, true, kNone, 12, 16, kNone, false},
        {0x102, 20, true, kNone, kNone, 12, kNone, true},
        {0x144, 28, false, kNone, 16, 20, kNone, false},
        {0x212, 40, true, 12, kNone, 24, 32, true},
        {0x044, 20, true, kNone, 16, kNone, kNone, false},
        {0x044, 20, false, kNone, 16, kNone, kNone, false},
        {0x152, 36, true, 12, 24, 28, kNone, false},
        {0x052, 28, true, 12, 24, kNone, kNone, false},
        {0x002, 12, true, kNone, kNone, kNone, kNone, false},
        {0x012, 24, true, 12, kNone, kNone, kNone, false},
        {0x1C2, 28, true, kNone, 12, 20, kNone, false}, // the specular colour at 16 unused
        {0x042, 16, false, kNone, 12, kNone, kNone, false},
    };
    // 0x80402010: alpha 0x80, red 0x40, green 0x20, blue 0x10.
    const std::array<float, 4> vertexColour = {0x40 / 255.0f, 0x20 / 255.0f, 0x10 / 255.0f, 0x80 / 255.0f};
    for (const Case& c : cases) {
        std::vector<std::uint8_t> vertices = CoveringTriangle(c.stride);
        // Every byte after the position is a marker, so a part read at a wrong offset shows.
        for (std::size_t i = 0; i < 3; ++i) {
            for (std::size_t at = 12; at + 4 <= c.stride; at += 4) {
                Put(vertices, i * c.stride + at, {9.0f});
            }
        }
        // The last vertex alone gets proper values, because OpenGL's current attributes after a
        // draw are those of the last vertex. The other two keep the marker 9, so reading the wrong
        // vertex shows as well.
        std::uint8_t* last = vertices.data() + 2 * c.stride;
        auto put = [&](int at, std::initializer_list<float> values) {
            std::vector<std::uint8_t> bytes(values.size() * 4);
            Put(bytes, 0, values);
            std::memcpy(last + at, bytes.data(), bytes.size());
        };
        if (c.fvf == 0x1C2) {
            const std::uint32_t specular = 0xFFFFFFFF;
            // White at 16 stands right after the diffuse colour at 12, so a routine that took the
            // specular part for the colour would read white.
            std::memcpy(last + 16, &specular, 4);
        }
        if (c.normal != kNone) {
            put(c.normal, {0.25f, 0.5f, 0.75f});
        }
        if (c.colour != kNone) {
            const std::uint32_t colour = 0x80402010;
            std::memcpy(last + c.colour, &colour, 4);
        }
        if (c.texture0 != kNone) {
            put(c.texture0, {0.125f, 0.375f});
        }
        if (c.texture1 != kNone) {
            put(c.texture1, {0.625f, 0.875f});
        }
        // The target black again, so that each format's triangle shows on its own.
        glBindFramebuffer(GL_FRAMEBUFFER, target_->GetOffscreenFramebuffer());
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        // The starting values, half grey and zeros, differ from both white and the vertices'
        // values. What a format leaves alone can thus be told from what it sets.
        glColor4f(0.5f, 0.5f, 0.5f, 0.5f);
        glNormal3f(0, 0, 0);
        glMultiTexCoord2f(GL_TEXTURE1, 0, 0);
        glMultiTexCoord2f(GL_TEXTURE0, 0, 0);
        if (c.indexed) {
            const Held<IDirect3DVertexBufferImp7> buffer = MakeBuffer(c.fvf, vertices);
            std::uint16_t indices[3] = {0, 1, 2};
            ASSERT_EQ(device_->DrawIndexedPrimitiveVB(D3DPT_TRIANGLELIST, buffer.get(), 0, 3, indices, 3, 0), 0)
                << std::hex << c.fvf;
        } else {
            ASSERT_EQ(device_->DrawPrimitive(D3DPT_TRIANGLELIST, c.fvf, vertices.data(), 3, 0), 0) << std::hex << c.fvf;
        }
        const CurrentAttributes read = CurrentAttributes::Read();
        // Three outcomes are possible: the vertex's own colour, white set by the routine, or the
        // grey from above where the format has no colour and sets none.
        const std::array<float, 4> colour = c.colour != kNone ? vertexColour
                                            : c.white         ? std::array<float, 4>{1, 1, 1, 1}
                                                              : std::array<float, 4>{0.5f, 0.5f, 0.5f, 0.5f};
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(read.colour[i], colour[i], 1e-6) << std::hex << c.fvf << " colour " << i;
        }
        EXPECT_EQ(read.normal, (c.normal != kNone ? std::array<float, 3>{0.25f, 0.5f, 0.75f}
                                                  : std::array<float, 3>{0, 0, 0}))
            << std::hex << c.fvf;
        // A format gives two coordinates, and OpenGL fills in the others as 0 and 1.
        EXPECT_EQ(read.texture0, (c.texture0 != kNone ? std::array<float, 4>{0.125f, 0.375f, 0, 1}
                                                      : std::array<float, 4>{0, 0, 0, 1}))
            << std::hex << c.fvf;
        EXPECT_EQ(read.texture1, (c.texture1 != kNone ? std::array<float, 4>{0.625f, 0.875f, 0, 1}
                                                      : std::array<float, 4>{0, 0, 0, 1}))
            << std::hex << c.fvf;
        // In pixels the triangle covers the top left corner only; in clip coordinates, all.
        const bool pixels = (c.fvf & D3DFVF_XYZRHW) != 0;
        EXPECT_NE(Pixel(pixels ? 0 : 30, pixels ? 0 : 16), kBlack) << std::hex << c.fvf;
    }
    EXPECT_EQ(GLErrors(), "");
}

TEST_F(IDirect3DDeviceImp7GLTest, TheNormalDiffuseTextureFormatReadsItsOwnThirtySixBytes)
{
    BeginScene();
    // Exactly three 36-byte vertices: a 44-byte reading runs past the buffer's end.
    std::vector<std::uint8_t> vertices = CoveringTriangle(36);
    for (std::size_t i = 0; i < 3; ++i) {
        // The normal fills 12 to 23, the colour 24 to 27 and the coordinates 28 to 35. A stride of
        // 44 would need 132 bytes for three vertices where the buffer has 108.
        Put(vertices, i * 36 + 12, {0, 0, 1});
        PutColour(vertices, i * 36 + 24, 0xFF00FF00);
        Put(vertices, i * 36 + 28, {0.5f, 0.5f});
    }
    const Held<IDirect3DVertexBufferImp7> buffer = MakeBuffer(0x152, vertices);
    ASSERT_EQ(buffer->GetSize(), 108u);
    std::uint16_t indices[3] = {0, 1, 2};
    EXPECT_EQ(device_->DrawIndexedPrimitiveVB(D3DPT_TRIANGLELIST, buffer.get(), 0, 3, indices, 3, 0), 0);
    EXPECT_EQ(Pixel(30, 16), kGreen);
    EXPECT_EQ(GLErrors(), "");
}

TEST_F(IDirect3DDeviceImp7GLTest, AnUnknownFormatIsAPulsingGreenLineStrip)
{
    BeginScene();
    // XYZRHW alone has no entry. A line along OpenGL's row 16, the surface's row 15,
    // asked for as a triangle list.
    std::vector<std::uint8_t> vertices(3 * 16);
    // The centre of row 16 out of 32 is 16.5 / 16 - 1 = 0.03125 in clip coordinates. Counted from
    // the top, that row is 31 - 16 = 15.
    const float y = 16.5f / 16.0f - 1.0f;
    Put(vertices, 0, {-1, y, 0, 1});
    Put(vertices, 16, {1, y, 0, 1});
    // The third vertex repeats the second. As a triangle the three have no area and would leave no
    // pixels, so a visible line shows that a strip was drawn.
    Put(vertices, 32, {1, y, 0, 1});
    const Held<IDirect3DVertexBufferImp7> buffer = MakeBuffer(0x4, vertices);
    std::uint16_t indices[3] = {0, 1, 2};
    struct Case {
        float before;
        float after;
        std::uint16_t green; ///< the 5-bit channel of 0.5 + before
    };
    // The green is 0.5 + before, out of 31: 0.5 gives about 15, 0.75 gives 23 and 1.0 gives 31.
    // Each draw adds 0.001 to the pulse, and from 0.5 it starts again at 0.
    const Case cases[] = {{0.0f, 0.001f, 15}, {0.25f, 0.251f, 23}, {0.5f, 0.0f, 31}};
    for (const Case& c : cases) {
        Tarsk::FallbackPulse() = c.before;
        EXPECT_EQ(device_->DrawIndexedPrimitiveVB(D3DPT_TRIANGLELIST, buffer.get(), 0, 3, indices, 3, 0), 0);
        EXPECT_FLOAT_EQ(Tarsk::FallbackPulse(), c.after) << c.before;
        const std::uint16_t line = Pixel(20, 15);
        // The mask 0x7C1F holds the red and blue bits, which must be empty. The alpha bit is left
        // out of the comparison.
        EXPECT_EQ(line & 0x7C1F, 0) << c.before;
        EXPECT_NEAR((line >> 5) & 0x1F, c.green, 1) << c.before;
        EXPECT_EQ(Pixel(20, 12), kBlack) << c.before;
    }
    std::array<float, 4> colour{};
    glGetFloatv(GL_CURRENT_COLOR, colour.data());
    // White is current again afterwards, so the green does not colour a later draw whose format
    // sets no colour.
    EXPECT_EQ(colour, (std::array<float, 4>{1, 1, 1, 1}));
    EXPECT_EQ(GLErrors(), "");
}

TEST_F(IDirect3DDeviceImp7GLTest, FramebuffersAndVertexArraysGoWithTheirOwners)
{
    BeginScene();
    // The vertices may all be zero: the draw matters for the vertex array it creates, not for what
    // it shows.
    Held<IDirect3DVertexBufferImp7> buffer = MakeBuffer(0x142, std::vector<std::uint8_t>(3 * 24));
    EXPECT_EQ(buffer->GetVertexArray(), 0u);
    EXPECT_EQ(device_->DrawPrimitiveVB(D3DPT_TRIANGLELIST, buffer.get(), 0, 3, 0), 0);
    // Both names are copied while their owners exist, to be asked about once these are gone.
    const GLuint vertexArray = buffer->GetVertexArray();
    const GLuint framebuffer = target_->GetOffscreenFramebuffer();
    ASSERT_TRUE(glIsVertexArray(vertexArray));
    ASSERT_TRUE(glIsFramebuffer(framebuffer));
    // Released in another context: each goes from the context it lives in.
    MakeContextCurrent(contexts_[1]);
    buffer.reset();
    // The scene is ended before the device goes, so that the target is no longer held when it is
    // released in its turn.
    device_->EndScene();
    device_.reset();
    target_.reset();
    GLContextRef current;
    GetCurrentContextRef(current);
    EXPECT_EQ(current.context, contexts_[1].context);
    // Vertex arrays and framebuffers are not shared between contexts. Asked in contexts_[1] the
    // answer would be false in any case, so the question must be put in the context that had them.
    MakeContextCurrent(contexts_[0]);
    EXPECT_FALSE(glIsVertexArray(vertexArray));
    EXPECT_FALSE(glIsFramebuffer(framebuffer));
    EXPECT_EQ(GLErrors(), "");
}

} // namespace

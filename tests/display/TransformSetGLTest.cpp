/** @file TransformSetGLTest.cpp A device's transforms in a real context: what each load reloads, pixel coordinates, unknown types. */
#include "platform/ddraw/TransformSet.h"

#include "StageSurface.h"
#include "SurfaceContexts.h"

#include <array>

namespace {

using Tarsk::D3DMatrix;
using Tarsk::TransformSet;

/// A device drawing into a 1024 x 768 surface in the first context.
class TransformSetGLTest : public SurfaceContexts, public TransformSet::Device {
protected:
    // The base class has to make the contexts first, because the device's GetTransformContext
    // hands out contexts_[0]. The fixture is itself the device it binds, so the set asks it for
    // the 1024 x 768 target and that context.
    void SetUp() override
    {
        SurfaceContexts::SetUp();
        target_ = new StageSurface(false, 1024, 768);
        set_.BindDevice(this);
    }
    void TearDown() override
    {
        target_->Release();
        SurfaceContexts::TearDown();
    }
    Tarsk::IDirectDrawSurfaceImp7* GetTransformTarget() override { return target_; }
    GLContextRef GetTransformContext() override { return contexts_[0]; }

    // OpenGL returns the sixteen floats column by column, so elements 12, 13 and 14 are the
    // translation.
    static std::array<float, 16> Read(GLenum which)
    {
        std::array<float, 16> m{};
        glGetFloatv(which, m.data());
        return m;
    }
    // Leaves the matrix mode at GL_MODELVIEW whichever matrix was loaded, so the mode check at the
    // end of the first test starts from a known state.
    static void Load(GLenum mode, const std::array<float, 16>& m)
    {
        glMatrixMode(mode);
        glLoadMatrixf(m.data());
        glMatrixMode(GL_MODELVIEW);
    }

    StageSurface* target_ = nullptr;
    TransformSet set_;
};

constexpr std::array<float, 16> kIdentity = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
// Scales by 5, which no transform set in these tests does. A marker that is still there after a
// call proves the call did not load that matrix.
constexpr std::array<float, 16> kMarker = {5, 0, 0, 0, 0, 5, 0, 0, 0, 0, 5, 0, 0, 0, 0, 1};
// A translation by (3, 4, 5), different from kMarker, so that a pop that swapped projection and
// modelview would show.
constexpr std::array<float, 16> kShift = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 3, 4, 5, 1};

TEST_F(TransformSetGLTest, ANewWorldReloadsOnlyTheModelViewAndForceReloadsBoth)
{
    D3DMatrix view{};
    view.m[0][0] = view.m[1][1] = view.m[2][2] = 2;
    view.m[3][3] = 1;
    EXPECT_EQ(set_.SetTransform(2, view), 0);
    // Uses up the changes pending from the start and from the new view, so that the next call has
    // only the world to react to.
    set_.PrepareRenderMatrix(false);
    Load(GL_PROJECTION, kMarker);
    Load(GL_MODELVIEW, kMarker);

    D3DMatrix world{};
    world.m[0][0] = world.m[1][1] = world.m[2][2] = world.m[3][3] = 1;
    world.m[3][0] = 1;
    world.m[3][1] = 2;
    world.m[3][2] = 3;
    EXPECT_EQ(set_.SetTransform(1, world), 0);
    set_.PrepareRenderMatrix(false);
    // world × view: the translation too is doubled, read by OpenGL as its column 3.
    EXPECT_EQ(Read(GL_MODELVIEW_MATRIX), (std::array<float, 16>{2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2, 0, 2, 4, 6, 1}));
    EXPECT_EQ(Read(GL_PROJECTION_MATRIX), kMarker);

    Load(GL_MODELVIEW, kMarker);
    // Nothing was set since the last call, so the marker just laid over the modelview must
    // survive.
    set_.PrepareRenderMatrix(false);
    EXPECT_EQ(Read(GL_MODELVIEW_MATRIX), kMarker);
    // The force flag reloads both though nothing changed. No projection was ever set here, so the
    // identity replaces the marker.
    set_.PrepareRenderMatrix(true);
    EXPECT_EQ(Read(GL_PROJECTION_MATRIX), kIdentity);
    EXPECT_EQ(Read(GL_MODELVIEW_MATRIX)[12], 2.0f);
    GLint mode = 0;
    glGetIntegerv(GL_MATRIX_MODE, &mode);
    EXPECT_EQ(mode, GL_MODELVIEW);
    EXPECT_EQ(GLErrors(), "");
}

TEST_F(TransformSetGLTest, PixelCoordinatesPutTheOriginAtTheTopLeftUntilPoppedAndIdentityGivesClipCoordinates)
{
    Load(GL_PROJECTION, kMarker);
    Load(GL_MODELVIEW, kShift);
    set_.PushTransform();
    set_.SetPixelCoordsTL();
    const std::array<float, 16> p = Read(GL_PROJECTION_MATRIX);
    EXPECT_EQ(Read(GL_MODELVIEW_MATRIX), kIdentity);
    struct Corner {
        float x, y, clipX, clipY;
    };
    // By these corners clip x is 2x / 1024 - 1 and clip y is 1 - 2y / 768: pixel (512, 0) gives
    // (0, 1), the middle of the top edge.
    for (const Corner& c : {Corner{0, 0, -1, 1}, Corner{1024, 768, 1, -1}, Corner{512, 0, 0, 1}}) {
        // Column-major: clip = P × (x, y, 0, 1).
        EXPECT_FLOAT_EQ(p[0] * c.x + p[4] * c.y + p[12], c.clipX) << c.x << "," << c.y;
        EXPECT_FLOAT_EQ(p[1] * c.x + p[5] * c.y + p[13], c.clipY) << c.x << "," << c.y;
        EXPECT_FLOAT_EQ(p[3] * c.x + p[7] * c.y + p[15], 1.0f);
    }
    // z from -10 to 10 stays inside the depth range.
    EXPECT_NEAR(p[10] * 10 + p[14], -1.0f, 1e-6f);
    set_.PopTransform();
    EXPECT_EQ(Read(GL_PROJECTION_MATRIX), kMarker);
    EXPECT_EQ(Read(GL_MODELVIEW_MATRIX), kShift);
    set_.LoadIdentity();
    EXPECT_EQ(Read(GL_PROJECTION_MATRIX), kIdentity);
    EXPECT_EQ(Read(GL_MODELVIEW_MATRIX), kIdentity);
    EXPECT_EQ(GLErrors(), "");
}

TEST_F(TransformSetGLTest, OnlyWorldViewAndProjectionAreTransformTypes)
{
    D3DMatrix matrix{};
    matrix.m[0][0] = 7;
    // Both calls must refuse the type with the same code, and the refused writes must leave the
    // stored matrices alone.
    for (std::uint32_t type : {0U, 4U, 16U}) {
        EXPECT_EQ(set_.SetTransform(type, matrix), -2020) << type;
        EXPECT_EQ(set_.GetTransform(type, matrix), -2020) << type;
    }
    D3DMatrix read{};
    EXPECT_EQ(set_.SetTransform(3, matrix), 0);
    EXPECT_EQ(set_.GetTransform(3, read), 0);
    EXPECT_EQ(read.m[0][0], 7.0f);
    // `read` still holds the 7 from the projection, so a 1 shows both that the call filled it and
    // that no refused write reached the world matrix, which is the identity until set.
    EXPECT_EQ(set_.GetTransform(1, read), 0);
    EXPECT_EQ(read.m[0][0], 1.0f);
}

} // namespace

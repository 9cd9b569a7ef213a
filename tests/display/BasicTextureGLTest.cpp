/** @file BasicTextureGLTest.cpp The texture base in real contexts: storage with a device, uploads and deletion per context, the matrix check. */
#include "platform/ddraw/BasicTexture.h"
#include "platform/ddraw/CurrentDeviceContext.h"

#include "SurfaceContexts.h"

#include <algorithm>

namespace {

using Tarsk::BasicTexture;

/// A texture whose upload binds its name, which creates the texture in that context.
class BoundTexture final : public BasicTexture {
public:
    // AlreadyUploaded is the other half of the count: EnsureUploaded ends in one of the two, so
    // the test can tell a first upload from a reuse.
    void upload(const GLContextRef&) override
    {
        ++uploads;
        AssignName();
        // glIsTexture answers GL_TRUE for a name only once it has been bound in the context, so
        // the later checks rest on this bind and not on the name alone.
        glBindTexture(GL_TEXTURE_2D, GetName());
    }
    void AlreadyUploaded(const GLContextRef&) override { ++reuses; }
    int uploads = 0;
    int reuses = 0;
};

/// The current device's context through the hook, for one test.
class DeviceContext {
public:
    explicit DeviceContext(const GLContextRef& context)
    {
        // The lambda keeps its own copy of the context, so the query does not depend on the
        // caller's reference living on.
        previous_ = Tarsk::SetCurrentDeviceContextQuery([context](GLContextRef& asked) {
            asked = context;
            return true;
        });
    }
    // The query found at construction goes back even when a failed ASSERT leaves the test early.
    // Two of these objects must end in the reverse order of their making, or the wrong query stays
    // installed.
    ~DeviceContext() { Tarsk::SetCurrentDeviceContextQuery(std::move(previous_)); }

private:
    Tarsk::CurrentDeviceContextQuery previous_;
};

const char* const kForbidRectangles = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
                                      "<key>CardSettings#default</key>\n<dict>\n"
                                      "<key>GL_EXT_texture_rectangle</key><string>-1</string>\n"
                                      "</dict>\n</dict>\n</plist>\n";

using BasicTextureGLTest = SurfaceContexts;

TEST_F(BasicTextureGLTest, WithADeviceTheCardSettingsDecideBetweenRectanglesAndPaddedStorage)
{
    DeviceContext device(contexts_[1]);
    struct Case {
        bool forbidden;
        std::uint32_t target;
        std::int32_t storageHeight;
        float t;
    };
    // A rectangle texture is addressed in texels, so its scale is the size itself: 1024 and 768.
    // The padded one is addressed from 0 to 1: 768 rows are stored in 1024, and 768 / 1024 = 0.75
    // reaches the end of the picture.
    const Case cases[] = {{false, 0x84F5, 768, 768.0f}, {true, 0x0DE1, 1024, 0.75f}};
    for (const Case& c : cases) {
        prefs_.WriteDefaults(c.forbidden ? kForbidRectangles : "");
        TempPreferences::Refresh();
        // The shared settings are replaced after the preferences are refreshed, so that what the
        // first case left in them cannot decide the second.
        Tarsk::CardSettings::Shared() = Tarsk::CardSettings();
        BasicTexture texture;
        std::int32_t width = 0;
        std::int32_t height = 0;
        texture.ChooseStorage(1024, 768, width, height);
        EXPECT_EQ(texture.GetTarget(), c.target);
        EXPECT_EQ(width, 1024);
        EXPECT_EQ(height, c.storageHeight);
        EXPECT_EQ(texture.GetScaleS(), c.forbidden ? 1.0f : 1024.0f);
        EXPECT_EQ(texture.GetScaleT(), c.t);
        const std::vector<std::string> lines = prefs_.AllLines();
        // The allowed case runs first and must find no such line. The forbidden one must find
        // exactly one, so the refusal is reported a single time.
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "Is available disabled Rect"), c.forbidden ? 1 : 0);
    }
    // Powers of two never ask.
    BasicTexture square;
    std::int32_t width = 0;
    std::int32_t height = 0;
    // 256 x 256 needs no padding, so the picture fills its storage and the scale is 256 / 256 = 1.
    square.ChooseStorage(256, 256, width, height);
    EXPECT_EQ(square.GetTarget(), 0x0DE1U);
    EXPECT_EQ(square.GetScaleT(), 1.0f);
}

TEST_F(BasicTextureGLTest, ATextureIsUploadedOncePerContextAndDeletedInEach)
{
    auto* texture = new BoundTexture;
    texture->EnsureUploaded(contexts_[0]);
    texture->EnsureUploaded(contexts_[0]);
    MakeContextCurrent(contexts_[1]);
    texture->EnsureUploaded(contexts_[1]);
    MakeContextCurrent(contexts_[0]);
    texture->EnsureUploaded(contexts_[1]);
    // The four calls went upload, reuse, upload, reuse: one upload for each context, and one
    // further call for each.
    EXPECT_EQ(texture->uploads, 2);
    EXPECT_EQ(texture->reuses, 2);
    // One name serves in both contexts. It is read now because the object is gone when the last
    // checks need it.
    const GLuint name = texture->GetName();
    ASSERT_NE(name, 0U);
    for (const GLContextRef& context : contexts_) {
        MakeContextCurrent(context);
        EXPECT_EQ(glIsTexture(name), GL_TRUE);
    }
    MakeContextCurrent(contexts_[0]);
    delete texture;
    for (const GLContextRef& context : contexts_) {
        MakeContextCurrent(context);
        EXPECT_EQ(glIsTexture(name), GL_FALSE);
    }
    // The context current before the deletion is current after it.
    auto* again = new BoundTexture;
    again->EnsureUploaded(contexts_[1]);
    // The texture was uploaded for contexts_[1], but contexts_[0] is current when it is deleted. A
    // deletion that stayed in the texture's context would fail the comparison below.
    MakeContextCurrent(contexts_[0]);
    delete again;
    GLContextRef current;
    GetCurrentContextRef(current);
    EXPECT_EQ(current, contexts_[0]);
    EXPECT_EQ(GLErrors(), "");
}

TEST_F(BasicTextureGLTest, TheMatrixLoadsTheScaleAndLooksForErrorsEveryThousandthTime)
{
    BasicTexture texture;
    texture.SetPowerOfTwoStorage(3, 1, 4, 4);
    // Find where the run's count stands: an error left pending shows at the next check.
    glEnable(0xFFFF);
    // A check comes once in a thousand updates, so 1000 turns reach the next one from whatever
    // count earlier tests left. The loop stops right after it, which puts the count at the start
    // of a new thousand.
    for (int i = 0; i < 1000 && GLErrorLines().empty(); ++i) {
        texture.UpdateGLTextureMatrix();
    }
    ASSERT_EQ(GLErrorLines().size(), 1U);
    EXPECT_NE(GLErrorLines()[0].find("from UpdateGLTextureMatrix (BasicTexture.cpp:"), std::string::npos);
    // The first line is already logged. With an error pending, 999 updates must add nothing and
    // the thousandth must add one line, for the second check and again for the third.
    for (std::size_t check = 2; check <= 3; ++check) {
        glEnable(0xFFFF);
        for (int i = 0; i < 999; ++i) {
            texture.UpdateGLTextureMatrix();
        }
        EXPECT_EQ(GLErrorLines().size(), check - 1);
        texture.UpdateGLTextureMatrix();
        EXPECT_EQ(GLErrorLines().size(), check);
    }
    GLfloat matrix[16];
    glGetFloatv(GL_TEXTURE_MATRIX, matrix);
    // OpenGL stores matrices by columns, so elements 0, 5 and 10 are the scales of s, t and r. The
    // storage of 3 x 1 in 4 x 4 gives 3 / 4 = 0.75 and 1 / 4 = 0.25.
    EXPECT_EQ(matrix[0], 0.75f);
    EXPECT_EQ(matrix[5], 0.25f);
    EXPECT_EQ(matrix[10], 1.0f);
    GLint mode = 0;
    glGetIntegerv(GL_MATRIX_MODE, &mode);
    // The update must go back to the model-view mode, or the next matrix a caller loads would
    // replace the texture matrix.
    EXPECT_EQ(mode, GL_MODELVIEW);
}

} // namespace

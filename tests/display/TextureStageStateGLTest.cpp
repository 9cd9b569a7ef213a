/** @file TextureStageStateGLTest.cpp Texture stages and render states in a real context: combiners, wrapping, depth, the saved records, a surface that goes. */
#include "platform/ddraw/TextureStageState.h"

#include "StageSurface.h"
#include "SurfaceContexts.h"

// Drives TextureStageState with Direct3D 7 numbers and reads back the OpenGL state that results.
// Stage states and textures are recorded first and reach the combiners and texture parameters with
// ApplyTextureState, whereas render states act or are stored within SetRenderState itself. Tests
// therefore set, apply and then query, and they look at CurrentRecord for what OpenGL does not
// show. Push and pop save and bring back whole records. The define has to stand before glext.h,
// which declares its function prototypes only when it is set.
#define GL_GLEXT_PROTOTYPES 1
#include <GL/glext.h>

#include <string>
#include <vector>

namespace {

using Tarsk::TextureStageState;

// What SetRenderState and SetTextureStageState return for a state or stage they refuse.
constexpr std::int32_t kFailure = -2020;
// Direct3D 7 stage-state types and values.
constexpr std::uint32_t kColorOp = 1, kColorArg1 = 2, kColorArg2 = 3, kAlphaOp = 4, kAlphaArg1 = 5,
                        kAddressU = 13, kAddressV = 14;
// The tables reuse the same numbers: 2 is kColorArg1 as a state type, kSelectArg1 as an operation
// and kTexture as an argument. Only the position in the call tells them apart.
constexpr std::uint32_t kDisable = 1, kSelectArg1 = 2, kSelectArg2 = 3, kModulate = 4, kAdd = 7;
constexpr std::uint32_t kDiffuse = 0, kTexture = 2, kTFactor = 3;

/// Stages in the first context, their warnings shown.
class TextureStageStateGLTest : public SurfaceContexts {
protected:
    void SetUp() override
    {
        // The base goes first, since it makes the contexts that SetContext takes. The logging
        // level written next lets this source's warnings through to the log that Lines reads.
        SurfaceContexts::SetUp();
        prefs_.WriteDefaults("<plist version=\"1.0\"><dict><key>logging</key><dict>"
                             "<key>TextureStageState.cpp</key><string>3</string></dict></dict></plist>");
        TempPreferences::Refresh();
        stages_.SetContext(contexts_[0]);
    }

    GLint Env(int unit, GLenum name)
    {
        // The environment belongs to the active unit, so the unit is selected for the query. Unit
        // 0 is selected again afterwards because direct queries in the tests, such as the one for
        // the constant colour, count on it.
        glActiveTexture(GL_TEXTURE0 + unit);
        GLint value = 0;
        glGetTexEnviv(GL_TEXTURE_ENV, name, &value);
        glActiveTexture(GL_TEXTURE0);
        return value;
    }
    bool Enabled(int unit, GLenum target)
    {
        glActiveTexture(GL_TEXTURE0 + unit);
        const bool on = glIsEnabled(target) == GL_TRUE;
        glActiveTexture(GL_TEXTURE0);
        return on;
    }
    std::vector<std::string> Lines() { return prefs_.LinesOf("TextureStageState.cpp"); }
    // Reads the kept record and not OpenGL, so it also shows states that are merely stored.
    std::uint32_t RenderState(std::uint32_t state) const { return stages_.CurrentRecord().renderStates[state]; }

    TextureStageState stages_;
};

TEST_F(TextureStageStateGLTest, AFreshObjectDrawsTheTextureWithTheVertexAlphaOnStageZeroAndStageOneOff)
{
    // No stage state was set before this, so the values below come from the object's initial
    // record.
    stages_.ApplyTextureState(true);
    EXPECT_EQ(Env(0, GL_TEXTURE_ENV_MODE), GL_COMBINE_ARB);
    EXPECT_EQ(Env(0, GL_COMBINE_RGB_ARB), GL_REPLACE);
    EXPECT_EQ(Env(0, GL_SOURCE0_RGB_ARB), GL_TEXTURE);
    EXPECT_EQ(Env(0, GL_COMBINE_ALPHA_ARB), GL_REPLACE);
    EXPECT_EQ(Env(0, GL_SOURCE0_ALPHA_ARB), GL_PRIMARY_COLOR_ARB);
    EXPECT_FALSE(Enabled(1, GL_TEXTURE_2D));
    EXPECT_EQ(GLErrors(), "");
}

TEST_F(TextureStageStateGLTest, OperationsAndArgumentsBecomeCombinerFunctionsAndSources)
{
    struct Case {
        std::uint32_t colorOp, colorArg1, colorArg2, alphaOp, alphaArg1;
        GLint mode, rgbFunction, rgbSource0, rgbSource1, alphaSource0;
    };
    // In the first row the texture is given as argument 1 yet ends as source 1, with the vertex
    // colour as source 0. In the second, kSelectArg2 puts the factor in both sources, and the
    // disabled alpha operation falls back to the vertex alpha. In the third, argument 1, which is
    // none of the named ones, is taken as the vertex colour.
    const Case cases[] = {
        // The texture goes second in a product.
        {kModulate, kTexture, kDiffuse, kModulate, kTexture, GL_COMBINE_ARB, GL_MODULATE, GL_PRIMARY_COLOR_ARB,
         GL_TEXTURE, GL_PRIMARY_COLOR_ARB},
        {kSelectArg2, kTexture, kTFactor, kDisable, kTexture, GL_COMBINE_ARB, GL_REPLACE, GL_CONSTANT_ARB,
         GL_CONSTANT_ARB, GL_PRIMARY_COLOR_ARB},
        {kAdd, kDiffuse, 1, kSelectArg1, kDiffuse, GL_COMBINE_ARB, GL_ADD, GL_PRIMARY_COLOR_ARB,
         GL_PRIMARY_COLOR_ARB, GL_PRIMARY_COLOR_ARB},
    };
    stages_.SetRenderState(60, 0x80FF0033);
    for (const Case& c : cases) {
        // The object carries its state from row to row, so each turn sets every operation and
        // argument before the one apply.
        EXPECT_EQ(stages_.SetTextureStageState(0, kColorOp, c.colorOp), 0);
        stages_.SetTextureStageState(0, kColorArg1, c.colorArg1);
        stages_.SetTextureStageState(0, kColorArg2, c.colorArg2);
        stages_.SetTextureStageState(0, kAlphaOp, c.alphaOp);
        stages_.SetTextureStageState(0, kAlphaArg1, c.alphaArg1);
        stages_.SetTextureStageState(0, 6, kDiffuse);
        stages_.ApplyTextureState(false);
        EXPECT_EQ(Env(0, GL_TEXTURE_ENV_MODE), c.mode) << c.colorOp;
        EXPECT_EQ(Env(0, GL_COMBINE_RGB_ARB), c.rgbFunction) << c.colorOp;
        EXPECT_EQ(Env(0, GL_SOURCE0_RGB_ARB), c.rgbSource0) << c.colorOp;
        EXPECT_EQ(Env(0, GL_SOURCE1_RGB_ARB), c.rgbSource1) << c.colorOp;
        EXPECT_EQ(Env(0, GL_SOURCE0_ALPHA_ARB), c.alphaSource0) << c.colorOp;
    }
    // The texture factor became the constant colour.
    GLfloat constant[4] = {};
    glGetTexEnvfv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_COLOR, constant);
    // The factor 0x80FF0033 holds alpha, red, green and blue from the top byte down: red 0xFF
    // gives 1.0 and blue 0x33, 51 / 255, gives 0.2.
    EXPECT_FLOAT_EQ(constant[0], 1.0f);
    EXPECT_FLOAT_EQ(constant[2], 0.2f);
    // The texture alone for colour and alpha: the plain environment.
    stages_.SetTextureOnlyStages();
    stages_.ApplyTextureState(false);
    EXPECT_EQ(Env(0, GL_TEXTURE_ENV_MODE), GL_REPLACE);
    EXPECT_EQ(GLErrors(), "");
}

TEST_F(TextureStageStateGLTest, AddressModesWrapOrdinaryTexturesAndClampRectangles)
{
    struct Case {
        bool rectangle;
        std::uint32_t mode;
        GLint wrap;
    };
    // Modes 1 and 2 both end as GL_REPEAT. Rectangle textures do not allow repeating, so they get
    // GL_CLAMP whatever the mode.
    const Case cases[] = {{false, 2, GL_REPEAT}, {false, 1, GL_REPEAT}, {false, 3, GL_CLAMP_TO_EDGE},
                          {true, 2, GL_CLAMP}, {true, 3, GL_CLAMP}};
    for (const Case& c : cases) {
        auto* surface = new StageSurface(c.rectangle);
        stages_.SetStageTexture(0, surface);
        stages_.SetTextureStageState(0, kAddressU, c.mode);
        stages_.SetTextureStageState(0, kAddressV, c.mode);
        stages_.ApplyTextureState(false);
        // Applying the stage asks its surface to update exactly once. The wrap queries below rely
        // on the texture still being bound afterwards.
        EXPECT_EQ(surface->updates, 1);
        Tarsk::IDirectDrawSurfaceImp7* held = nullptr;
        stages_.GetStageTexture(0, &held);
        EXPECT_EQ(held, surface);
        GLint s = 0;
        GLint t = 0;
        glGetTexParameteriv(surface->GetTarget(), GL_TEXTURE_WRAP_S, &s);
        glGetTexParameteriv(surface->GetTarget(), GL_TEXTURE_WRAP_T, &t);
        EXPECT_EQ(s, c.wrap) << c.rectangle << " " << c.mode;
        EXPECT_EQ(t, c.wrap) << c.rectangle << " " << c.mode;
        // The surface is still set on stage 0 here; a surface that goes is taken off its stages,
        // so the next turn starts without it.
        surface->Release();
    }
    EXPECT_EQ(GLErrors(), "");
}

TEST_F(TextureStageStateGLTest, RenderStatesReachOpenGLAtOnceOrAreOnlyKept)
{
    struct Depth {
        std::uint32_t zfunc;
        GLint expected;
    };
    // LESS, LESSEQUAL, ALWAYS, GREATER.
    for (const Depth& d : {Depth{2, GL_LEQUAL}, Depth{4, GL_LEQUAL}, Depth{8, GL_LEQUAL}, Depth{5, GL_GREATER}}) {
        // Functions 2 and 8 end as GL_LEQUAL just like 4, so the depth function read back does not
        // tell which of them was set.
        EXPECT_EQ(stages_.SetRenderState(23, d.zfunc), 0);
        GLint function = 0;
        glGetIntegerv(GL_DEPTH_FUNC, &function);
        EXPECT_EQ(function, d.expected) << d.zfunc;
    }
    // The return value tells the outcomes apart: 0 for the depth function above, kFailure for the
    // refused state 152, and 1 for state 8, whose value is found in the record.
    EXPECT_EQ(stages_.SetRenderState(152, 1), kFailure);
    EXPECT_EQ(stages_.SetRenderState(8, 3), 1);
    EXPECT_EQ(RenderState(8), 3U);

    // Blending from the table; a value outside it keeps the factor.
    stages_.SetAlphaBlendStates();
    EXPECT_TRUE(glIsEnabled(GL_BLEND));
    stages_.SetRenderState(19, 7);
    GLint source = 0;
    GLint destination = 0;
    glGetIntegerv(GL_BLEND_SRC, &source);
    glGetIntegerv(GL_BLEND_DST, &destination);
    EXPECT_EQ(source, GL_SRC_ALPHA);
    EXPECT_EQ(destination, GL_ONE_MINUS_SRC_ALPHA);
    stages_.SetOpaqueStates();
    EXPECT_FALSE(glIsEnabled(GL_BLEND));

    // The alpha test: GEQUAL, then 51 / 255; a function outside 1 … 8 keeps GEQUAL.
    GLint function = 0;
    GLfloat reference = 0;
    stages_.SetRenderState(25, 7);
    glGetIntegerv(GL_ALPHA_TEST_FUNC, &function);
    EXPECT_EQ(function, GL_GEQUAL);
    stages_.SetRenderState(24, 51);
    glGetFloatv(GL_ALPHA_TEST_REF, &reference);
    EXPECT_NEAR(reference, 0.2f, 1e-6f);
    stages_.SetRenderState(25, 9);
    glGetIntegerv(GL_ALPHA_TEST_FUNC, &function);
    EXPECT_EQ(function, GL_GEQUAL);

    EXPECT_EQ(stages_.SetRenderState(60, 0x80FF0033), 0);
    const float* factor = stages_.CurrentRecord().textureFactor;
    // The record keeps red, green, blue, alpha, while the word starts with alpha: its top byte
    // 0x80, 128, lands at index 3.
    EXPECT_FLOAT_EQ(factor[0], 1.0f);
    EXPECT_FLOAT_EQ(factor[1], 0.0f);
    EXPECT_FLOAT_EQ(factor[2], 0.2f);
    EXPECT_FLOAT_EQ(factor[3], 128.0f / 255.0f);
    EXPECT_EQ(GLErrors(), "");
}

TEST_F(TextureStageStateGLTest, StagesNeverAppliedTakeOnlyBeingTurnedOff)
{
    EXPECT_EQ(stages_.SetTextureStageState(2, kColorOp, kDisable), 0);
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(stages_.SetTextureStageState(2, kColorOp, kModulate), kFailure);
    // This stage number is refused even when it is to be turned off, unlike stage 2, and the log
    // shows it as the signed -1.
    EXPECT_EQ(stages_.SetTextureStageState(0xFFFFFFFF, kAlphaOp, kDisable), kFailure);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"WARNING [TextureStageState.cpp] Set state on too high of texture stage! 2\n",
                                                 "WARNING [TextureStageState.cpp] Set state on too high of texture stage! -1\n"}));
}

TEST_F(TextureStageStateGLTest, ADisabledStageHoldsBackTheStagesAfterIt)
{
    stages_.SetTextureStageState(0, kColorOp, kDisable);
    stages_.SetTextureStageState(1, kColorOp, kModulate);
    // The apply stops at the disabled stage 0. Its own change is taken, while that of stage 1
    // stays marked and is sent by the first apply after stage 0 is turned on again.
    stages_.ApplyTextureState(false);
    EXPECT_EQ(stages_.CurrentRecord().stages[0].changed, 0U);
    EXPECT_EQ(stages_.CurrentRecord().stages[1].changed, 1U);
    stages_.SetTextureStageState(0, kColorOp, kSelectArg1);
    stages_.ApplyTextureState(false);
    EXPECT_EQ(stages_.CurrentRecord().stages[1].changed, 0U);
}

TEST_F(TextureStageStateGLTest, FourRecordsAreSavedAndAFifthPushOrPopIsRefused)
{
    stages_.SetRenderState(7, 1);
    // The records saved hold 1 to 4 in state 8. The fifth push finds the stack full, logs the
    // error and saves nothing.
    for (std::uint32_t record = 1; record <= 5; ++record) {
        stages_.SetRenderState(8, record);
        stages_.PushTextureState();
    }
    EXPECT_EQ(Lines(), std::vector<std::string>{"ERROR [TextureStageState.cpp] push() called when stack full"});
    // Both states are changed so that the pop has something to undo: state 8 must return to 4, and
    // depth testing must come back on in OpenGL, not just in the record.
    stages_.SetRenderState(7, 0);
    stages_.SetRenderState(8, 99);
    stages_.PopTextureState();
    EXPECT_EQ(RenderState(8), 4U);
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
    for (int i = 0; i < 3; ++i) {
        stages_.PopTextureState();
    }
    EXPECT_EQ(RenderState(8), 1U);
    // The stack is empty after four pops, so this one logs an error and leaves the current record
    // at 1.
    stages_.PopTextureState();
    EXPECT_EQ(RenderState(8), 1U);
    EXPECT_EQ(Lines().back(), "ERROR [TextureStageState.cpp] pop() called on empty stack");
}

TEST_F(TextureStageStateGLTest, ASurfaceThatGoesLeavesEveryStageAndSavedRecord)
{
    TextureStageState other;
    other.SetContext(contexts_[1]);
    auto* surface = new StageSurface;
    // The surface ends up in three places: stage 0 of the current record, the saved copy of that
    // record, and stage 1 of an object in the other context. Its release has to clear them all.
    stages_.SetStageTexture(0, surface);
    stages_.PushTextureState();
    other.SetStageTexture(1, surface);
    MakeContextCurrent(contexts_[0]);

    surface->Release();
    Tarsk::IDirectDrawSurfaceImp7* held = nullptr;
    for (TextureStageState* state : {&stages_, &other}) {
        for (std::int32_t stage : {0, 1}) {
            // Starting from the old pointer shows that GetStageTexture really writes the null. The
            // pointer is only compared from here on, since the surface is gone.
            held = surface;
            state->GetStageTexture(stage, &held);
            EXPECT_EQ(held, nullptr) << stage;
        }
    }
    MakeContextCurrent(contexts_[0]);
    // The pop brings back the record saved while the surface was set, which would put the dead
    // pointer on stage 0 again if the release had not cleared it.
    stages_.PopTextureState();
    held = surface;
    stages_.GetStageTexture(0, &held);
    EXPECT_EQ(held, nullptr);
    // Starting at -1 makes sure that the 0, no texture bound, came from the query.
    GLint bound = -1;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ(bound, 0);
    EXPECT_EQ(GLErrors(), "");
}

} // namespace

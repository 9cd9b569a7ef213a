/** @file TextureStageState.cpp A device's texture stages and render states on OpenGL. */
#include "platform/ddraw/TextureStageState.h"

#include "platform/ddraw/IDirectDrawSurfaceImp7.h"
#include "platform/ddraw/SurfaceGoneHook.h"
#include "platform/shell/LogChannel.h"

// Translates Direct3D 7 texture stages and render states into OpenGL calls and keeps a record of
// both. A render state goes out as it is set, while a stage setting only marks its stage until
// ApplyTextureState sends it through UpdateGLWithTextureState. Binding a texture happens at once
// and marks the stage as well. A push copies the whole record and a pop replays it. Objects enter
// themselves in one process-wide list, so a dying surface can be struck from live and saved
// records alike. SetContext has to come before any call that reaches OpenGL.
#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>
#include <bit>
#include <vector>

TARSK_FILE_LOG_CHANNEL(codeLog);

namespace Tarsk {

namespace {

// Direct3D 7 values the stages and states are written in.
constexpr std::uint32_t kOpDisable = 1;
constexpr std::uint32_t kOpSelectArg1 = 2;
constexpr std::uint32_t kOpSelectArg2 = 3;
constexpr std::uint32_t kOpModulate2x = 5;
constexpr std::uint32_t kOpAdd = 7;
constexpr std::uint32_t kOpDotProduct3 = 24;
constexpr std::uint32_t kArgDiffuse = 0;
constexpr std::uint32_t kArgTexture = 2;
constexpr std::uint32_t kArgTFactor = 3;
constexpr std::uint32_t kFilterPoint = 1;
constexpr std::uint32_t kAddressClamp = 3;

/// Every object, for a surface that goes.
std::vector<TextureStageState*>& AllStates()
{
    static std::vector<TextureStageState*> all;
    return all;
}

// The alpha test is one for the process, outside every record.
GLenum alphaFunction = GL_GREATER;
// Kept beside the function because glAlphaFunc takes both at once, while render states 24 and 25
// each change only one of them.
float alphaReference = 0.0f;

// Starts out marked, so the first apply programs the stage, and with its colour operation off. The
// second arguments match no case in the source lookup and so fall back to the current colour.
TextureStage DefaultStage()
{
    return {1, GL_TEXTURE_2D, nullptr, kOpDisable, 0xFFFFFFFF, kArgDiffuse, kOpSelectArg1, 0xFFFFFFFF, kArgDiffuse,
            kFilterPoint, kFilterPoint, 1, 0.0f, 1, 1};
}

// Unknown values return the factor already in force. This matters on a replay: a blend state that
// was never set holds 0, and BlendFactor(0, GL_ONE) stays GL_ONE.
GLenum BlendFactor(std::uint32_t blend, GLenum kept)
{
    switch (blend) {
    case 1: return GL_ZERO;
    case 2: return GL_ONE;
    case 3: return GL_SRC_COLOR;
    case 4: return GL_ONE_MINUS_SRC_COLOR;
    case 5: return GL_SRC_ALPHA;
    case 6: return GL_ONE_MINUS_SRC_ALPHA;
    case 9: return GL_DST_COLOR;
    default: return kept;
    }
}

void Enable(GLenum capability, bool on)
{
    if (on) {
        glEnable(capability);
    } else {
        glDisable(capability);
    }
}

// OpenGL folds both Direct3D filters into one value: mip 2 with min 1 gives
// GL_NEAREST_MIPMAP_NEAREST, and mip 1 uses no mipmaps at all.
GLint MinFilter(std::uint32_t mip, std::uint32_t min)
{
    const bool point = min == kFilterPoint;
    switch (mip) {
    case 1: return point ? GL_NEAREST : GL_LINEAR;
    case 2: return point ? GL_NEAREST_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_NEAREST;
    case 3: return point ? GL_NEAREST_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_LINEAR;
    default: return GL_LINEAR_MIPMAP_LINEAR;
    }
}

/// A combiner function with its scale and two sources.
struct Combiner {
    GLint function;
    GLfloat scale;
    GLint source0;
    GLint source1;
};

} // namespace

TextureStageState::TextureStageState()
{
    for (TextureStage& stage : current_.stages) {
        stage = DefaultStage();
    }
    // Stage 0 begins by showing its texture unmodified; the other stages stay off.
    current_.stages[0].colorOp = kOpSelectArg1;
    current_.stages[0].colorArg1 = kArgTexture;
    current_.sourceBlend = GL_ONE;
    current_.destBlend = GL_ZERO;
    // The static makes this run once per process, for the first object. One hook is enough because
    // ForgetTexture walks the whole list of objects.
    static const bool listening = [] {
        SetSurfaceGoneHook([](IDirectDrawSurfaceImp7& surface) { ForgetTexture(&surface); });
        return true;
    }();
    (void)listening;
    AllStates().push_back(this);
}

TextureStageState::~TextureStageState()
{
    // The constructor put this object in the list and copying is deleted, so the search finds
    // exactly one entry. Leaving it there would have ForgetTexture write into a dead object.
    std::vector<TextureStageState*>& all = AllStates();
    all.erase(std::find(all.begin(), all.end(), this));
}

void TextureStageState::SetContext(const GLContextRef& context)
{
    // Sends nothing: a newly created context knows none of the recorded state until
    // ApplyTextureState(true) replays it.
    context_ = context;
}

void TextureStageState::GetStageTexture(std::int32_t stage, IDirectDrawSurfaceImp7** texture) const
{
    *texture = stage >= 0 && stage < stageCount_ ? current_.stages[stage].texture : nullptr;
}

void TextureStageState::SetStageTexture(std::int32_t stage, IDirectDrawSurfaceImp7* texture)
{
    EnsureContextCurrent(context_);
    CheckGLError("pre-SetTexture", __FILE__, __LINE__);
    if (stage < 0 || stage >= stageCount_) {
        codeLog.Warning("Set texture on too high stage! %d\n", stage);
        return;
    }
    glActiveTexture(GL_TEXTURE0 + stage);
    TextureStage& record = current_.stages[stage];
    record.texture = texture;
    // The target used until now is remembered, because a unit can have a 2D and a rectangle
    // texture enabled together; the old one must be turned off when the new texture uses another.
    const GLenum bound = record.target;
    if (texture == nullptr) {
        glBindTexture(bound, 0);
        glDisable(bound);
    } else {
        if (bound != texture->GetTarget()) {
            glDisable(bound);
            glBindTexture(bound, 0);
        }
        texture->EnsureUploaded(context_);
        texture->UpdateTexture();
        // Asked again after the upload calls, so the record names the target that is really bound
        // below.
        record.target = texture->GetTarget();
        glEnable(record.target);
        glBindTexture(record.target, texture->GetName());
        // A stage whose colour operation is off keeps its texture bound but must not draw with it.
        if (record.colorOp == kOpDisable) {
            glDisable(record.target);
        }
        // The texture matrix belongs to the active unit, so it is updated before unit 0 is
        // selected again. The mode then returns to GL_MODELVIEW.
        glMatrixMode(GL_TEXTURE);
        texture->UpdateGLTextureMatrix();
        glMatrixMode(GL_MODELVIEW);
    }
    glActiveTexture(GL_TEXTURE0);
    CheckGLError("SetTexture", __FILE__, __LINE__);
    // Filters and wrapping live in the bound texture object, not in the unit, so a new binding
    // needs them sent again at the next apply.
    record.changed = 1;
}

std::int32_t TextureStageState::SetTextureStageState(std::uint32_t stage, std::uint32_t type, std::uint32_t value)
{
    EnsureContextCurrent(context_);
    // The cast keeps the comparison unsigned. With two stages, type 1 with value 1 on stage 2
    // succeeds, while any other setting there fails.
    if (stage >= static_cast<std::uint32_t>(stageCount_)) {
        // Turning off a stage that is never applied asks for nothing.
        if (type == 1 && value == kOpDisable) {
            return 0;
        }
        codeLog.Warning("Set state on too high of texture stage! %d\n", static_cast<std::int32_t>(stage));
        return kFailure;
    }
    TextureStage& record = current_.stages[stage];
    std::uint32_t* field = nullptr;
    switch (type) {
    case 1: field = &record.colorOp; break;
    case 2: field = &record.colorArg1; break;
    case 3: field = &record.colorArg2; break;
    case 4: field = &record.alphaOp; break;
    case 5: field = &record.alphaArg1; break;
    case 6: field = &record.alphaArg2; break;
    case 13: field = &record.addressU; break;
    case 14: field = &record.addressV; break;
    case 16: field = &record.magFilter; break;
    case 17: field = &record.minFilter; break;
    case 18: field = &record.mipFilter; break;
    case 19: {
        // The float arrives as raw bits: 0x3F800000 becomes 1.0f. A numeric conversion would give
        // a huge number instead.
        record.lodBias = std::bit_cast<float>(value);
        record.changed = 1;
        return 0;
    }
    // Types without a field are accepted and dropped, and the stage is not marked.
    default: return 0;
    }
    *field = value;
    record.changed = 1;
    return 0;
}

std::int32_t TextureStageState::SetRenderState(std::uint32_t state, std::uint32_t value)
{
    EnsureContextCurrent(context_);
    if (state >= TextureStateRecord::kRenderStates) {
        return kFailure;
    }
    // Recorded before the switch, so even a state with no OpenGL counterpart is saved by a push
    // and comes back with a pop.
    current_.renderStates[state] = value;
    switch (state) {
    case 7: Enable(GL_DEPTH_TEST, value != 0); break;
    case 14: glDepthMask(static_cast<GLboolean>(value & 0xFF)); break;
    case 15: Enable(GL_ALPHA_TEST, value != 0); break;
    case 19:
        current_.sourceBlend = BlendFactor(value, current_.sourceBlend);
        // glBlendFunc takes both factors together, so the partner comes from the record.
        glBlendFunc(current_.sourceBlend, current_.destBlend);
        break;
    case 20:
        current_.destBlend = BlendFactor(value, current_.destBlend);
        glBlendFunc(current_.sourceBlend, current_.destBlend);
        break;
    case 22: break;
    case 23: glDepthFunc(value == 5 ? GL_GREATER : GL_LEQUAL); break;
    case 24:
        alphaReference = static_cast<float>(value) / 255.0f;
        glAlphaFunc(alphaFunction, alphaReference);
        break;
    case 25:
        // Both interfaces list the eight comparisons in the same order: 1 is GL_NEVER, 5 is
        // GL_GREATER, 8 is GL_ALWAYS. Other values, such as the 0 of a state never set, keep the
        // last function.
        if (value >= 1 && value <= 8) {
            alphaFunction = GL_NEVER + value - 1;
        }
        glAlphaFunc(alphaFunction, alphaReference);
        break;
    case 27: Enable(GL_BLEND, value != 0); break;
    case 60:
        for (int i = 0; i < 4; ++i) {
            // 0xAARRGGBB into red, green, blue, alpha.
            const int shift = i == 3 ? 24 : 16 - 8 * i;
            // For 0x80FF4000 the shifts 16, 8, 0 and 24 pick FF, 40, 00 and 80, giving about 1.0,
            // 0.25, 0.0 and 0.5.
            current_.textureFactor[i] = static_cast<float>((value >> shift) & 0xFF) / 255.0f;
        }
        // The factor reaches OpenGL only as the constant colour of a unit's combiner, so the
        // stages must be programmed again to show it.
        for (TextureStage& stage : current_.stages) {
            stage.changed = 1;
        }
        break;
    default: return 1;
    }
    CheckGLError("SetRenderState", __FILE__, __LINE__);
    return 0;
}

void TextureStageState::ApplyTextureState(bool full)
{
    EnsureContextCurrent(context_);
    for (std::int32_t stage = 0; stage < stageCount_; ++stage) {
        if (full) {
            UpdateGLWithTextureState(stage, true);
            // Binding comes after the programming and marks the stage again, so the next partial
            // apply repeats the filters on the texture that is bound by then.
            SetStageTexture(stage, current_.stages[stage].texture);
        } else if (current_.stages[stage].changed != 0) {
            UpdateGLWithTextureState(stage, false);
        }
    }
    if (full) {
        for (std::uint32_t state = 0; state < TextureStateRecord::kRenderStates; ++state) {
            SetRenderState(state, current_.renderStates[state]);
        }
    }
}

void TextureStageState::UpdateGLWithTextureState(std::int32_t stage, bool disableAllTargets)
{
    EnsureContextCurrent(context_);
    CheckGLError("pre-UpdateGLWithTextureState", __FILE__, __LINE__);
    // A disabled stage ends the chain: the stages after it wait, still marked.
    for (std::int32_t earlier = 0; earlier < stage && earlier < TextureStateRecord::kStages; ++earlier) {
        // With stage 0 off, a call for stage 1 returns here, its mark still set and the active
        // unit untouched.
        if (current_.stages[earlier].colorOp == kOpDisable) {
            return;
        }
    }
    if (stage < 0 || stage >= stageCount_) {
        codeLog.Warning("Update state on too high texture stage! %d\n", stage);
        return;
    }
    glActiveTexture(GL_TEXTURE0 + stage);
    // A full pass cannot rely on the recorded target being the only one enabled, so both kinds go
    // off before the right one is enabled again.
    if (disableAllTargets) {
        glDisable(GL_TEXTURE_2D);
        glDisable(GL_TEXTURE_RECTANGLE_ARB);
    }
    TextureStage& record = current_.stages[stage];
    if (record.colorOp == kOpDisable) {
        // Turns off this unit and the later ones still in use. If units 0 and 1 are on and stage 0
        // goes off, both are disabled and highestEnabled_ becomes -1.
        for (std::int32_t off = stage; off <= highestEnabled_; ++off) {
            glActiveTexture(GL_TEXTURE0 + off);
            glDisable(current_.stages[off].target);
        }
        highestEnabled_ = stage - 1;
        glActiveTexture(GL_TEXTURE0);
        record.changed = 0;
        return;
    }
    const GLenum target = record.target;
    glEnable(target);
    // Tracks which units are on in OpenGL rather than a setting, and is therefore not part of the
    // saved record.
    highestEnabled_ = std::max(highestEnabled_, stage);
    glTexParameteri(target, GL_TEXTURE_MAG_FILTER, record.magFilter == kFilterPoint ? GL_NEAREST : GL_LINEAR);
    glTexParameteri(target, GL_TEXTURE_MIN_FILTER, MinFilter(record.mipFilter, record.minFilter));
    const bool rectangle = target == GL_TEXTURE_RECTANGLE_ARB;
    const auto wrap = [rectangle](std::uint32_t mode) -> GLint {
        // Rectangle textures cannot repeat, so their address mode is ignored.
        if (rectangle) {
            return GL_CLAMP;
        }
        return mode == kAddressClamp ? GL_CLAMP_TO_EDGE : GL_REPEAT;
    };
    glTexParameteri(target, GL_TEXTURE_WRAP_S, wrap(record.addressU));
    glTexParameteri(target, GL_TEXTURE_WRAP_T, wrap(record.addressV));

    // No earlier stage feeds stage 0, so its current colour is the vertex colour.
    const GLint current = stage == 0 ? GL_PRIMARY_COLOR_ARB : GL_PREVIOUS_ARB;
    const auto source = [this, current](std::uint32_t argument) -> GLint {
        switch (argument) {
        case kArgDiffuse: return GL_PRIMARY_COLOR_ARB;
        case kArgTexture: return GL_TEXTURE;
        case kArgTFactor:
            // This lookup also writes to OpenGL: the constant colour belongs to the active unit,
            // so it must run while this stage's unit is selected.
            glTexEnvfv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_COLOR, current_.textureFactor);
            return GL_CONSTANT_ARB;
        default: return current;
        }
    };
    // Operations without a case below, plain modulation among them, multiply the two arguments at
    // scale 1.
    Combiner color{GL_MODULATE, 1.0f, source(record.colorArg1), source(record.colorArg2)};
    switch (record.colorOp) {
    case kOpSelectArg1:
    case kOpSelectArg2: color.function = GL_REPLACE; break;
    case kOpModulate2x: color.scale = 2.0f; break;
    case kOpAdd: color.function = GL_ADD; break;
    case kOpDotProduct3: color.function = GL_DOT3_RGBA_ARB; break;
    default: break;
    }
    if (record.colorOp == kOpSelectArg2) {
        // GL_REPLACE reads only source 0, so the second argument has to move there.
        color.source0 = color.source1;
    }
    Combiner alpha{GL_MODULATE, 1.0f, source(record.alphaArg1), source(record.alphaArg2)};
    switch (record.alphaOp) {
    case kOpDisable:
    case kOpSelectArg1:
    case kOpSelectArg2: alpha.function = GL_REPLACE; break;
    case kOpModulate2x: alpha.scale = 2.0f; break;
    default: break;
    }
    if (record.alphaOp == kOpSelectArg2) {
        alpha.source0 = alpha.source1;
    }
    // Undoes the glEnable above: without a texture, stage 0 passes the vertex colour on and
    // ignores its combiner.
    if (stage == 0 && record.texture == nullptr) {
        glDisable(target);
    }
    // Alpha turned off means passing on the incoming alpha, whatever the alpha arguments say.
    if (record.alphaOp == kOpDisable) {
        alpha.function = GL_REPLACE;
        alpha.source0 = current;
    }
    for (Combiner* combiner : {&color, &alpha}) {
        // The texture goes second in a product.
        if (combiner->function == GL_MODULATE && combiner->source0 == GL_TEXTURE) {
            std::swap(combiner->source0, combiner->source1);
        }
    }
    // Both halves copy the texture, so the plain replace mode does the same without a combiner. No
    // scale is lost, since only the doubling product sets one.
    if (color.function == GL_REPLACE && alpha.function == GL_REPLACE && color.source0 == GL_TEXTURE &&
        alpha.source0 == GL_TEXTURE) {
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    } else {
        // Sent even when 1, because a scale of 2 from an earlier operation would otherwise stay on
        // the unit.
        glTexEnvf(GL_TEXTURE_ENV, GL_RGB_SCALE_ARB, color.scale);
        glTexEnvf(GL_TEXTURE_ENV, GL_ALPHA_SCALE, alpha.scale);
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_COMBINE_ARB);
        for (GLenum operand : {GL_OPERAND0_RGB_ARB, GL_OPERAND1_RGB_ARB, GL_OPERAND2_RGB_ARB}) {
            glTexEnvi(GL_TEXTURE_ENV, operand, GL_SRC_COLOR);
        }
        for (GLenum operand : {GL_OPERAND0_ALPHA_ARB, GL_OPERAND1_ALPHA_ARB, GL_OPERAND2_ALPHA_ARB}) {
            glTexEnvi(GL_TEXTURE_ENV, operand, GL_SRC_ALPHA);
        }
        glTexEnvi(GL_TEXTURE_ENV, GL_COMBINE_RGB_ARB, color.function);
        glTexEnvi(GL_TEXTURE_ENV, GL_SOURCE0_RGB_ARB, color.source0);
        glTexEnvi(GL_TEXTURE_ENV, GL_SOURCE1_RGB_ARB, color.source1);
        glTexEnvi(GL_TEXTURE_ENV, GL_COMBINE_ALPHA_ARB, alpha.function);
        glTexEnvi(GL_TEXTURE_ENV, GL_SOURCE0_ALPHA_ARB, alpha.source0);
        glTexEnvi(GL_TEXTURE_ENV, GL_SOURCE1_ALPHA_ARB, alpha.source1);
    }
    record.changed = 0;
    glActiveTexture(GL_TEXTURE0);
    CheckGLError("UpdateGLWithTextureState", __FILE__, __LINE__);
}

void TextureStageState::PushTextureState()
{
    EnsureContextCurrent(context_);
    if (depth_ == kSavedRecords) {
        codeLog.Error("push() called when stack full");
        return;
    }
    // Moves the records one place down to free slot 0 for the newest. Copying from the back keeps
    // the overlapping ranges from overwriting records not yet moved; the last slot is still unused
    // here.
    std::copy_backward(saved_, saved_ + kSavedRecords - 1, saved_ + kSavedRecords);
    saved_[0] = current_;
    ++depth_;
}

void TextureStageState::PopTextureState()
{
    EnsureContextCurrent(context_);
    if (depth_ == 0) {
        codeLog.Error("pop() called on empty stack");
        return;
    }
    for (std::uint32_t state = 0; state < TextureStateRecord::kRenderStates; ++state) {
        SetRenderState(state, saved_[0].renderStates[state]);
    }
    // Brings back what the replay above does not cover: stages, blend factors and texture factor.
    // It must precede the shift below, which overwrites slot 0.
    current_ = saved_[0];
    --depth_;
    std::copy(saved_ + 1, saved_ + kSavedRecords, saved_);
    for (TextureStage& stage : current_.stages) {
        stage.changed = 1;
    }
    for (std::int32_t stage = 0; stage < stageCount_; ++stage) {
        UpdateGLWithTextureState(stage, true);
        SetStageTexture(stage, current_.stages[stage].texture);
    }
    // Needed again after the assignment: a blend state saved as 0 keeps whatever factor current_
    // holds. The first pass therefore sent the outgoing factor, and this one sends the saved one.
    for (std::uint32_t state = 0; state < TextureStateRecord::kRenderStates; ++state) {
        SetRenderState(state, current_.renderStates[state]);
    }
}

// Gives source times alpha plus destination times one minus alpha, at once and without the alpha
// test.
void TextureStageState::SetAlphaBlendStates()
{
    SetRenderState(15, 0);
    SetRenderState(27, 1);
    SetRenderState(19, 5);
    SetRenderState(20, 6);
}

// The blend factors stay as they are, since they have no effect while blending is off.
void TextureStageState::SetOpaqueStates()
{
    SetRenderState(15, 0);
    SetRenderState(27, 0);
}

// Writes the record directly and only marks the stages, so the change shows after the next
// ApplyTextureState.
void TextureStageState::SetSingleSourceStages(std::uint32_t argument)
{
    EnsureContextCurrent(context_);
    if (stageCount_ > 0) {
        TextureStage& stage = current_.stages[0];
        stage.colorOp = kOpSelectArg1;
        stage.colorArg1 = argument;
        stage.alphaOp = kOpSelectArg1;
        stage.alphaArg1 = argument;
        stage.changed = 1;
    } else {
        codeLog.Warning("Set state on too high of texture stage! %d\n", 0);
    }
    if (stageCount_ > 1) {
        current_.stages[1].colorOp = kOpDisable;
        current_.stages[1].changed = 1;
    }
}

void TextureStageState::SetTextureOnlyStages()
{
    SetSingleSourceStages(kArgTexture);
}

void TextureStageState::SetDiffuseOnlyStages()
{
    SetSingleSourceStages(kArgDiffuse);
}

// Compares the pointer and never follows it, so it can run while the surface is being destroyed.
// It may leave another object's context current.
void TextureStageState::ForgetTexture(IDirectDrawSurfaceImp7* texture)
{
    for (TextureStageState* state : AllStates()) {
        for (std::int32_t stage = 0; stage < TextureStateRecord::kStages; ++stage) {
            if (state->current_.stages[stage].texture == texture) {
                // A live stage may still have the texture bound, so it is unbound in OpenGL too.
                state->SetStageTexture(stage, nullptr);
            }
        }
        for (TextureStateRecord& record : state->saved_) {
            for (TextureStage& stage : record.stages) {
                if (stage.texture == texture) {
                    // Saved records are not in force, so clearing the pointer is enough; a later
                    // pop then binds nothing.
                    stage.texture = nullptr;
                    stage.changed = 1;
                }
            }
        }
    }
}

} // namespace Tarsk

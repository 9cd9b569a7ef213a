/** @file TextureStageState.h A device's texture stages and render states, applied to OpenGL, with a stack of saved records. */
#pragma once

#include "platform/shell/GLContextRef.h"

#include <cstdint>

namespace Tarsk {

class IDirectDrawSurfaceImp7;

/// One texture stage in Direct3D's own values (operations, arguments, filters, address modes).
struct TextureStage {
    std::uint32_t changed;
    std::uint32_t target; ///< the OpenGL target last bound on the unit
    IDirectDrawSurfaceImp7* texture; ///< not counted: a surface that goes takes itself out
    std::uint32_t colorOp;
    std::uint32_t colorArg1;
    std::uint32_t colorArg2;
    std::uint32_t alphaOp;
    std::uint32_t alphaArg1;
    std::uint32_t alphaArg2;
    std::uint32_t magFilter;
    std::uint32_t minFilter;
    std::uint32_t mipFilter;
    float lodBias; ///< kept, never given to OpenGL
    std::uint32_t addressU;
    std::uint32_t addressV;
};

/// What a push saves and a pop restores.
struct TextureStateRecord {
    static constexpr int kStages = 8;
    static constexpr std::uint32_t kRenderStates = 152;

    TextureStage stages[kStages];
    std::uint32_t spare;
    std::uint32_t renderStates[kRenderStates]; ///< by render-state number
    float textureFactor[4]; ///< red, green, blue, alpha in 0..1
    std::uint32_t sourceBlend; ///< OpenGL factors
    std::uint32_t destBlend;
};

/// The texture stages and render states of one device. Render states reach OpenGL at once;
/// stage settings only mark their stage, which reaches OpenGL when the device applies the
/// changed stages before it draws. Only the first two stages are ever applied.
class TextureStageState {
public:
    static constexpr std::int32_t kFailure = -2020;
    static constexpr int kSavedRecords = 4;

    TextureStageState();
    ~TextureStageState();
    TextureStageState(const TextureStageState&) = delete;
    TextureStageState& operator=(const TextureStageState&) = delete;

    /// The context every later operation works in.
    void SetContext(const GLContextRef& context);

    /// The stage's texture, none outside the stages applied.
    void GetStageTexture(std::int32_t stage, IDirectDrawSurfaceImp7** texture) const;
    /// Binds the texture (none unbinds) on the stage's unit, uploading it first.
    void SetStageTexture(std::int32_t stage, IDirectDrawSurfaceImp7* texture);
    /// Keeps a stage setting for the next apply; 0, or kFailure for a stage not applied.
    std::int32_t SetTextureStageState(std::uint32_t stage, std::uint32_t type, std::uint32_t value);
    /// Keeps and applies a render state: 0 when OpenGL took it, 1 when it is only kept,
    /// kFailure beyond the last state.
    std::int32_t SetRenderState(std::uint32_t state, std::uint32_t value);

    /// full: every stage and render state anew; else the changed stages.
    void ApplyTextureState(bool full);
    /// Programs the unit's target, filters, wrapping and combiner from the stage.
    void UpdateGLWithTextureState(std::int32_t stage, bool disableAllTargets);

    /// Saves the current record (at most four deep; one more is refused with an error line).
    void PushTextureState();
    /// Restores and applies the newest saved record.
    void PopTextureState();

    void SetAlphaBlendStates();
    void SetOpaqueStates();
    /// Stage 0 draws the texture alone, stage 1 off.
    void SetTextureOnlyStages();
    /// Stage 0 draws the vertex colour alone, stage 1 off.
    void SetDiffuseOnlyStages();

    /// Takes the texture out of every stage and saved record of every object.
    static void ForgetTexture(IDirectDrawSurfaceImp7* texture);

    const TextureStateRecord& CurrentRecord() const { return current_; }

private:
    void SetSingleSourceStages(std::uint32_t argument);

    TextureStateRecord current_{};
    std::int32_t highestEnabled_ = 0;
    TextureStateRecord saved_[kSavedRecords]{}; ///< newest first
    int depth_ = 0;
    std::int32_t stageCount_ = 2;
    GLContextRef context_;
};

} // namespace Tarsk

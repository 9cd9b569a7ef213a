/** @file BasicTexture.h The OpenGL texture under every emulated surface: its name, storage kind and the contexts it lives in. */
#pragma once

#include "platform/shell/GLContextRef.h"

#include <cstdint>
#include <set>

namespace Tarsk {

/// The OpenGL side of a surface. The surface classes supply the pixels (upload); this
/// keeps the name, the target and the scale that maps texture coordinates 0..1 onto the
/// image inside its storage, and uploads once per context, deleting the name in each
/// context it reached when it goes.
class BasicTexture {
public:
    static constexpr std::uint32_t kTexture2D = 0x0DE1;
    static constexpr std::uint32_t kTextureRectangle = 0x84F5;

    BasicTexture() = default;
    virtual ~BasicTexture();
    BasicTexture(const BasicTexture&) = delete;
    BasicTexture& operator=(const BasicTexture&) = delete;

    /// Puts the pixels into the texture in the context; the base has none and throws.
    virtual void upload(const GLContextRef& context);
    /// Called when the texture is used where it is already uploaded.
    virtual void AlreadyUploaded(const GLContextRef& context);

    /// Takes the next name of the run when the texture has none. Names are never reused.
    void AssignName();
    /// Rectangle storage: texel coordinates, so the scale is the image's size.
    void SetRectangleStorage(std::int32_t width, std::int32_t height);
    /// Ordinary storage of storageWidth x storageHeight with the image in its top left corner.
    void SetPowerOfTwoStorage(std::int32_t width, std::int32_t height, std::int32_t storageWidth,
                              std::int32_t storageHeight);
    /// Chooses the storage of a width x height image and gives its size: the image's own
    /// for powers of two and for rectangle storage, else the next powers of two.
    void ChooseStorage(std::int32_t width, std::int32_t height, std::int32_t& storageWidth,
                       std::int32_t& storageHeight);

    /// Loads the scale as the texture matrix of the active texture unit.
    void UpdateGLTextureMatrix() const;
    /// Uploads into the context unless it has the texture already.
    void EnsureUploaded(const GLContextRef& context);

    std::uint32_t GetName() const { return name_; }
    std::uint32_t GetTarget() const { return target_; }
    float GetScaleS() const { return scaleS_; }
    float GetScaleT() const { return scaleT_; }

private:
    /// Contexts ordered by their OpenGL context, then by their window.
    struct ContextOrder {
        bool operator()(const GLContextRef& a, const GLContextRef& b) const;
    };

    std::uint32_t name_ = 0;
    std::uint32_t target_ = kTexture2D;
    float scaleS_ = 1.0f;
    float scaleT_ = 1.0f;
    std::set<GLContextRef, ContextOrder> uploads_; ///< every context the texture reached
    GLContextRef lastContext_;
    bool hasLastContext_ = false;
};

/// 0 below 1, else the smallest power of two not below n (0 when none fits an int32).
std::int32_t NextPowerOfTwo(std::int32_t n);
/// 1 when the current context has rectangle textures and the card settings allow them.
int CanUseRectangleTextures(const BasicTexture* texture);

} // namespace Tarsk

/** @file TransformSet.h A device's world, view and projection transforms, loaded into OpenGL when they changed, and pixel coordinates. */
#pragma once

#include "platform/ddraw/D3DMath.h"
#include "platform/shell/GLContextRef.h"

#include <cstdint>

namespace Tarsk {

class IDirectDrawSurfaceImp7;

/// The three transforms of one device. Direct3D's row-vector matrices are OpenGL's
/// column-vector ones read in the other order, so the 16 floats load unchanged.
class TransformSet {
public:
    static constexpr std::int32_t kFailure = -2020;

    /// What the set asks of the device that owns it.
    class Device {
    public:
        /// The surface drawn into; pixel coordinates are its size.
        virtual IDirectDrawSurfaceImp7* GetTransformTarget() = 0;
        virtual GLContextRef GetTransformContext() = 0;

    protected:
        ~Device() = default;
    };

    struct MatrixSlot {
        D3DMatrix matrix;
        D3DMatrix loaded; ///< what was last given to OpenGL (the projection's)
        std::uint32_t changed;
    };

    TransformSet();
    TransformSet(const TransformSet&) = delete;
    TransformSet& operator=(const TransformSet&) = delete;

    static void InitMatrixSlot(MatrixSlot& slot);
    /// Keeps the device and takes its context.
    void BindDevice(Device* device);
    /// Types 1 world, 2 view, 3 projection; 0, or kFailure for any other.
    std::int32_t SetTransform(std::uint32_t type, const D3DMatrix& matrix);
    std::int32_t GetTransform(std::uint32_t type, D3DMatrix& matrix) const;

    /// Loads what changed since the last load (everything when forced): the projection,
    /// and world × view as the model-view.
    void PrepareRenderMatrix(bool force);
    /// Saves OpenGL's projection and model-view matrices.
    void PushTransform();
    void PopTransform();
    /// Pixels of the render target with the origin at its top left corner; z within ±10.
    void SetPixelCoordsTL();
    /// Both OpenGL matrices the identity: clip coordinates.
    void LoadIdentity();

private:
    /// By type: world, view, projection.
    MatrixSlot slots_[3];
    MatrixSlot& world_ = slots_[0];
    MatrixSlot& view_ = slots_[1];
    MatrixSlot& projection_ = slots_[2];
    Device* device_ = nullptr;
    GLContextRef context_;
};

} // namespace Tarsk

/** @file TransformSet.cpp A device's transforms on OpenGL's matrices. */
#include "platform/ddraw/TransformSet.h"

#include "platform/ddraw/IDirectDrawSurfaceImp7.h"

#include <GL/gl.h>

namespace Tarsk {

// Keeps a device's Direct3D matrices and loads them into OpenGL's projection and modelview stacks.
// SetTransform only stores and marks a matrix; PrepareRenderMatrix loads what changed. The pixel
// and identity setups overwrite OpenGL's matrices without marking the slots, so wrap them in
// PushTransform and PopTransform or force the next prepare. BindDevice must come first, as it
// supplies the context.
TransformSet::TransformSet()
{
    for (MatrixSlot& slot : slots_) {
        InitMatrixSlot(slot);
    }
}

void TransformSet::InitMatrixSlot(MatrixSlot& slot)
{
    slot.matrix = D3DMatrix{};
    for (int i = 0; i < 4; ++i) {
        slot.matrix.m[i][i] = 1.0f;
    }
    slot.loaded = D3DMatrix{};
    // Marked so that the first prepare copies the identity over the zeroed loaded matrix before
    // using it.
    slot.changed = 1;
}

void TransformSet::BindDevice(Device* device)
{
    device_ = device;
    context_ = device->GetTransformContext();
}

std::int32_t TransformSet::SetTransform(std::uint32_t type, const D3DMatrix& matrix)
{
    // Unsigned: type 0 wraps round past the last slot.
    if (type - 1 >= 3) {
        return kFailure;
    }
    slots_[type - 1].matrix = matrix;
    slots_[type - 1].changed = 1;
    return 0;
}

std::int32_t TransformSet::GetTransform(std::uint32_t type, D3DMatrix& matrix) const
{
    if (type - 1 >= 3) {
        return kFailure;
    }
    matrix = slots_[type - 1].matrix;
    return 0;
}

void TransformSet::PrepareRenderMatrix(bool force)
{
    EnsureContextCurrent(context_);
    if (force || projection_.changed != 0) {
        if (projection_.changed != 0) {
            projection_.changed = 0;
            projection_.loaded = projection_.matrix;
        }
        glMatrixMode(GL_PROJECTION);
        glLoadMatrixf(&projection_.loaded.m[0][0]);
    }
    glMatrixMode(GL_MODELVIEW);
    if (force || world_.changed != 0 || view_.changed != 0) {
        D3DMatrix modelView;
        // OpenGL has a single matrix for both, so a change to either rebuilds the product.
        // Direct3D's rows lie in memory as OpenGL's columns do, so nothing is transposed.
        MatrixMultiply(modelView, world_.matrix, view_.matrix);
        glLoadMatrixf(&modelView.m[0][0]);
        world_.changed = 0;
        view_.changed = 0;
    }
    CheckGLError("PrepareRenderMatrix", __FILE__, __LINE__);
}

void TransformSet::PushTransform()
{
    EnsureContextCurrent(context_);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    CheckGLError("push", __FILE__, __LINE__);
}

void TransformSet::PopTransform()
{
    EnsureContextCurrent(context_);
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    // Ends on GL_MODELVIEW, the mode the other methods leave selected as well.
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
}

void TransformSet::SetPixelCoordsTL()
{
    EnsureContextCurrent(context_);
    Windows::DDSURFACEDESC2 description;
    device_->GetTransformTarget()->CopySurfaceDesc(&description);
    const double width = static_cast<double>(description.dwWidth);
    const double height = static_cast<double>(description.dwHeight);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0.0, width, 0.0, height, -10.0, 10.0);
    // y becomes height - y: the origin moves to the top edge.
    const GLdouble flip[16] = {1, 0, 0, 0, 0, -1, 0, 0, 0, 0, 1, 0, 0, height, 0, 1};
    // Multiplied in after glOrtho, so it acts on vertices first: at height 480, y = 10 becomes
    // 470, ten pixels below the top.
    glMultMatrixd(flip);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    CheckGLError("SetPixelCoordsTL", __FILE__, __LINE__);
}

void TransformSet::LoadIdentity()
{
    EnsureContextCurrent(context_);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

} // namespace Tarsk

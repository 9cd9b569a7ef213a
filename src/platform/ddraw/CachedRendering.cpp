/** @file CachedRendering.cpp A sequence of OpenGL drawing calls recorded into one display list, or drawn at once. */
#include "platform/ddraw/CachedRendering.h"

#include "platform/shell/GLContextRef.h"

#include <GL/gl.h>

namespace Tarsk {

CachedRendering::CachedRendering(Kind kind) : depth_(kind == Kind::uncached ? kUncached : 0) {}

CachedRendering::~CachedRendering()
{
    Release();
}

void CachedRendering::Begin(bool execute)
{
    if (depth_ != kUncached) {
        StartRecord(execute);
        return;
    }
    depth_ = 0;
    StartRecord(true);
    depth_ = kUncached;
}

void CachedRendering::End()
{
    if (depth_ != kUncached) {
        EndRecord();
        return;
    }
    // The pair drew while it was compiled; no list is kept. The object stays uncached, so
    // that its next pair draws again rather than only compile.
    glEndList();
    CheckGLError("glEndList", __FILE__, __LINE__);
    Release();
}

void CachedRendering::StartRecord(bool execute)
{
    if (depth_ != 0) {
        return;
    }
    CheckGLError("pre-StartRecord", __FILE__, __LINE__);
    Release();
    CheckGLError("glDeleteLists", __FILE__, __LINE__);
    list_ = glGenLists(1);
    glNewList(list_, execute ? GL_COMPILE_AND_EXECUTE : GL_COMPILE);
    if (CheckGLError("glNewList", __FILE__, __LINE__) != 0) {
        Release();
        return;
    }
    depth_ = 1;
}

void CachedRendering::EndRecord()
{
    --depth_;
    if (depth_ < 0) {
        depth_ = 0;
        return;
    }
    glEndList();
    if (CheckGLError("glEndList", __FILE__, __LINE__) != 0) {
        Release();
    }
}

void CachedRendering::Replay()
{
    if (list_ != 0 && glIsList(list_) == GL_TRUE) {
        glCallList(list_);
    }
}

void CachedRendering::Release()
{
    if (list_ != 0) {
        glDeleteLists(list_, 1);
        list_ = 0;
    }
}

} // namespace Tarsk

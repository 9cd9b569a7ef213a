/** @file ProcessRenderingRecorder.cpp The one rendering recorder of the process. */
#include "platform/ddraw/ProcessRenderingRecorder.h"

#include "platform/ddraw/RenderingRecorder.h"

#include <memory>

namespace Tarsk {

namespace {

std::unique_ptr<RenderingRecorder>& Recorder()
{
    static std::unique_ptr<RenderingRecorder> recorder;
    return recorder;
}

} // namespace

RenderingRecorder* GetRenderingRecorder()
{
    return Recorder().get();
}

RenderingRecorder& EnsureRenderingRecorder()
{
    if (!Recorder()) {
        Recorder() = std::make_unique<RenderingRecorder>();
    }
    return *Recorder();
}

} // namespace Tarsk

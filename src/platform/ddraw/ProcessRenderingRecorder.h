/** @file ProcessRenderingRecorder.h The one rendering recorder of the process, made with the first Direct3D device. */
#pragma once

namespace Tarsk {

class RenderingRecorder;

/// None until a device made it.
RenderingRecorder* GetRenderingRecorder();
/// Makes the recorder (and its empty file) unless there is one.
RenderingRecorder& EnsureRenderingRecorder();

} // namespace Tarsk

/** @file ReportDirectXError.cpp The debug report of a failed display device call. */
#include "drawing/ReportDirectXError.h"

#include "data/DebugLog.h"

namespace {

// Turns a display result code into debug text: DescribeCode maps the known codes to fixed
// sentences and gives null for others, and ReportDirectXError prints the call's place first, then
// that sentence or the bare number.
const char* DescribeCode(Windows::HRESULT code)
{
    switch (code) {
    case Windows::DD_OK:
        return "The request completed successfully.";
    case Windows::DDERR_SURFACELOST:
        return "The surface's memory is gone and must be restored.";
    case Windows::DDERR_INVALIDOBJECT:
        return "The object is not a valid surface or device.";
    case Windows::DDERR_INVALIDPARAMS:
        return "One or more of the parameters is not valid.";
    case Windows::DDERR_OUTOFMEMORY:
        return "There is not enough memory to do this.";
    default:
        return nullptr;
    }
}

} // namespace

void ReportDirectXError(const char* sourceFile, int line, Windows::HRESULT code)
{
    DebugMessage("\nError Reported in %s (%d) ", sourceFile, line);
    // The sentence is passed as an argument to "%s", never as the format itself. Null selects the
    // numeric form.
    if (const char* text = DescribeCode(code)) {
        DebugMessage("%s", text);
    } else {
        DebugMessage("DirectX: Unknown Error (%d) ", code);
    }
}

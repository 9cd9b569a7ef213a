/** @file ReportDirectXError.h The debug report of a failed display device call. */
#pragma once

#include "platform/ddraw/DirectDraw.h"

/// Writes "\nError Reported in %s (%d) " and what the code means to the debug
/// messages; "DirectX: Unknown Error (%d) " for a code the display code does not tell apart.
void ReportDirectXError(const char* sourceFile, int line, Windows::HRESULT code);

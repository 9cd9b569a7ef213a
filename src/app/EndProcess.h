/** @file EndProcess.h Ending the process at once, in the middle of start-up or of a frame. */
#pragma once

/// What ends the process; tests install one that throws, to see the code without
/// ending. Null restores the immediate exit.
using ProcessEnd = void (*)(int code);
void SetProcessEnd(ProcessEnd end);

/// Ends the process with the code, releasing nothing: the user's cancel ends it with 0.
[[noreturn]] void EndProcess(int code);
/// A start that cannot go on: the line on standard error, then the end with code 1.
[[noreturn]] void EndProcessWithError(const char* line);

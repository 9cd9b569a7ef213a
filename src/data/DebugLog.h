/** @file DebugLog.h The debug log savedebug.txt, internal error reports and the silent traces. */
#pragma once

/// Appends printf-style text to savedebug.txt in the data folder; no line end is added.
/// The log opens on first use and stays open; a log that cannot be opened loses the line.
void LogSaveDebug(const char* format, ...) __attribute__((format(printf, 1, 2)));

/// Closes savedebug.txt; the next LogSaveDebug opens it again. For shutdown and tests.
void CloseSaveDebug();

/// Reports an internal error of the online lobby code on standard error and the
/// assertion channel, then returns: the caller goes on. Keeps no state, so the
/// lobby's threads may call it.
void ReportError(const char* message, const char* function, const char* file, int line);

/// Debug traces of file operations, the scheduler and the text database; they do nothing.
inline void DebugMessage(const char*, ...) __attribute__((format(printf, 1, 2)));
inline void DebugMessage(const char*, ...) {}

/// Debug traces of the computer players and the military; they do nothing.
inline void TraceLog(const char*, ...) __attribute__((format(printf, 1, 2)));
inline void TraceLog(const char*, ...) {}

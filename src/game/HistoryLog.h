/** @file HistoryLog.h history.txt: every message the player receives in a run, dated once a game has started. */
#pragma once

/// Appends one line to history.txt in the data folder: the game date as
/// "%d-%02d-%02d : " (the month and day as the date stores them, from 0) once the game
/// has started, the formatted text and CR LF; flushed at once. Callers pass a message
/// as the argument of "%s", never as the format, so that its '%' stays. A file that
/// does not open loses the line; the next call tries again.
void LogHistory(const char* format, ...) __attribute__((format(printf, 1, 2)));

/// Start-up: empties history.txt (and closes the stream, so the next line reopens it).
void ClearHistoryLog();

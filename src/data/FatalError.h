/** @file FatalError.h The fatal data error that ends the game on any fault in its data. */
#pragma once

/// Thrown by FatalError. Only the top level, the online lobby code and the front
/// end's page switch catch it; the message waits in GetFatalErrorText().
struct CFatalDataError {
    int code = -1;
};

/// Formats a printf-style message into the fatal-error text and throws CFatalDataError.
/// A caller that has a finished text passes it as the argument of "%s", never as the format.
[[noreturn]] void FatalError(const char* format, ...) __attribute__((format(printf, 1, 2)));

/// The text of the last fatal error (at most 2,047 characters).
const char* GetFatalErrorText();

/// What the top level does with a fatal data error: the message goes to standard
/// error and to savedebug.txt, so the player learns why the game ended.
void ReportFatalDataError();

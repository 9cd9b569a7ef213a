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

/// The script error of the text data files, in its one format "ERROR : (%s) '%s %s %s'
/// Line = %d file = %s": the message, the last statement's left side, operator and
/// right side, the line (counted from 1) and the file. The text is cut to 1,023
/// characters and passed on to FatalError.
[[noreturn]] void FatalScriptError(const char* message, const char* lhs, const char* op, const char* rhs, int line,
                                   const char* file);

/// The text of the last fatal error (at most 2,047 characters).
const char* GetFatalErrorText();

/// What the top level does with a fatal data error: the message goes to standard
/// error and to savedebug.txt, so the player learns why the game ended. The report
/// ends with one line end, whether or not the message brought its own.
void ReportFatalDataError();

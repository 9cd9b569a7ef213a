/** @file FirstFrameScreenshot.h The command line's screenshot of the first game frame, after which the program quits. */
#pragma once

/// Takes "--screenshot FILE" from the command line: false for any other argument, or
/// the option without its file.
bool ReadScreenshotOption(int argc, char** argv);

/// When the command line asked for it, writes what the window shows to its file and
/// shuts the game down: true when the program is to end now. A screenshot that cannot
/// be taken ends the process with an error.
bool TakeFirstFrameScreenshot();

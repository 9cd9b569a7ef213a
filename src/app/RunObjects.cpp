/** @file RunObjects.cpp The display, the input and the graphics that start-up makes for the whole run and the shutdown frees. */
#include "app/RunObjects.h"

RunObjects& GetRunObjects()
{
    // Never destroyed by the process's end: the run frees its objects itself, in order
    // (the shutdown, or the guard of main on a fatal error). A way out that skips both,
    // such as the X library's exit on a lost window, must not free the graphics after
    // the fonts' list and the other tables they use are gone.
    static RunObjects* const objects = new RunObjects;
    return *objects;
}

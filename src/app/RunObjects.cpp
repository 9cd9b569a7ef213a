/** @file RunObjects.cpp The display and the graphics that start-up makes for the whole run and the shutdown frees. */
#include "app/RunObjects.h"

RunObjects& GetRunObjects()
{
    static RunObjects objects;
    return objects;
}

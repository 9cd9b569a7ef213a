/** @file RunObjects.h The display, the input and the graphics that start-up makes for the whole run and the shutdown frees. */
#pragma once

#include "app/GraphicsForTheRun.h"
#include "app/VideoForTheRun.h"
#include "widgets/CInput.h"

#include <memory>

struct RunObjects {
    std::unique_ptr<VideoForTheRun> video;
    std::unique_ptr<CInput> input;
    std::unique_ptr<GraphicsForTheRun> graphics;
};

RunObjects& GetRunObjects();

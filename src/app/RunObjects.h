/** @file RunObjects.h The display, the input, the graphics and the network facade that start-up makes for the whole run and the shutdown frees. */
#pragma once

#include "app/GraphicsForTheRun.h"
#include "app/VideoForTheRun.h"
#include "network/CNetwork.h"
#include "widgets/CInput.h"

#include <memory>

struct RunObjects {
    std::unique_ptr<VideoForTheRun> video;
    std::unique_ptr<CInput> input;
    std::unique_ptr<GraphicsForTheRun> graphics;
    /// The network facade of the run, made at start-up; it makes the session object.
    std::unique_ptr<CNetwork> network;
};

RunObjects& GetRunObjects();

/** @file main.cpp The demo world generator: draws the full-size map of the demo data and writes the files the map builders start from. */
#include "DemoWorld.h"
#include "WorldFiles.h"

#include <cstdio>
#include <exception>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    try {
        const CDemoWorld world;
        WriteWorldFiles(world, argv[1]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "worldgen: %s\n", error.what());
        return 1;
    }
    return 0;
}

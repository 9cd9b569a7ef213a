/** @file main.cpp soundgen OUT: writes the demo data's samples, play list and music into OUT. */
#include "DemoSounds.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: soundgen OUT\n");
        return 2;
    }
    return soundgen::WriteDemoSounds(argv[1]) ? 0 : 1;
}

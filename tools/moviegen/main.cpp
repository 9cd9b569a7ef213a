/** @file main.cpp moviegen OUT: writes the demo data's intro movie into OUT. */
#include "DemoMovie.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: moviegen OUT\n");
        return 2;
    }
    return moviegen::WriteDemoMovie(argv[1]) ? 0 : 1;
}

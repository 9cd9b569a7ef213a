/** @file main.cpp layercheck SOURCE_ROOT: fails, naming each file and include, when an include goes up a layer. */
#include "LayerRules.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: layercheck SOURCE_ROOT\n");
        return 2;
    }
    const std::vector<LayerBreach> breaches = CheckLayers(argv[1]);
    for (const LayerBreach& breach : breaches) {
        std::printf("%s:%d: #include \"%s\": %s\n", breach.file.c_str(), breach.line, breach.include.c_str(), breach.reason.c_str());
    }
    if (!breaches.empty()) {
        std::printf("%zu includes break the layers (see the README's layer table)\n", breaches.size());
        return 1;
    }
    return 0;
}

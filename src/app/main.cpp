/** @file main.cpp The entry of the brannoch program. */
#include "data/DataPath.h"
#include "data/FatalError.h"

#include <cstdio>

int main()
{
    try {
        if (!EnterDataFolder()) {
            std::fprintf(stderr, "brannoch: the folder \"Brannoch Data Files\" must lie beside the program.\n");
            return 1;
        }
        std::printf("brannoch: data folder entered.\n");
        return 0;
    } catch (const CFatalDataError&) {
        ReportFatalDataError();
        return 1;
    }
}

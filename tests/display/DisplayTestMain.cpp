/** @file DisplayTestMain.cpp The display tests' entry: keeps the graphics libraries loaded to the end. */
#include "support/KeptGraphicsLibraries.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    KeepGraphicsLibrariesLoaded(BRANNOCH_MESA_DRIVER);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

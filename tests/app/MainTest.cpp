/** @file MainTest.cpp Tests of the top level: how the program ends on a fault in its data. */
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <sys/wait.h>

namespace {

/// A copy of the program in a folder of its own, so that the data folder beside it is
/// the test's.
class MainTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        program_ = folder_.Root() / "brannoch";
        std::filesystem::copy_file(BRANNOCH_EXECUTABLE, program_);
    }

    /// Runs the copy; its exit status, with standard error kept in a file.
    int Run() const
    {
        const std::string command = "'" + program_.string() + "' >/dev/null 2>'" + (folder_.Root() / "stderr").string() + "'";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    TempDataFolder folder_;
    std::filesystem::path program_;
};

TEST_F(MainTest, AFatalDataErrorEndsTheProgramWithStatusOneAndIsLogged)
{
    // The settings are written afresh, then the terrain table is missing.
    std::filesystem::create_directory(folder_.Root() / "Brannoch Data Files");
    EXPECT_EQ(Run(), 1);
    const std::string report = "Fatal data error: Couldn't open file:db\\terrain.csv\n";
    EXPECT_EQ(folder_.Read("Brannoch Data Files/savedebug.txt"), report);
    // The fonts come before the data, each missing one said on standard error.
    std::string fonts;
    for (const char* font : {"proforma12", "proformaB12", "Lafayette36", "Lafayette30", "arial8"}) {
        fonts += std::string("Font gfx/fonts/") + font + ".bmp not found\n";
    }
    EXPECT_EQ(folder_.Read("stderr"), fonts + report);
}

TEST_F(MainTest, WithoutItsDataFolderTheProgramEndsWithStatusOne)
{
    EXPECT_EQ(Run(), 1);
    EXPECT_NE(folder_.Read("stderr").find("\"Brannoch Data Files\" must lie beside the program"), std::string::npos);
}

} // namespace

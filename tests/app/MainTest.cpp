/** @file MainTest.cpp Tests of the program itself under a virtual X server: how it ends on a fault in its data, and its first game frame on the demo data. */
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

/// The settings of a start that asks nothing: the dialog would wait for a click.
constexpr const char* kQuietSettings = "0\r\n0\r\n0\r\n\"SCREEN_SIZE_X 1024\"\r\n\"SCREEN_SIZE_Y 768\"\r\n\"MUSIC_OFF\"\r\n"
                                       "\"localhost\"\r\nNO_SETTINGS_DIALOG\r\n0\r\nNO_STRETCHED_VIDEO\r\nFULLSCREEN_MODE\r\n";

/// The command that runs the program under an X server of its own, its screen kept in a file.
std::string UnderXvfb(const std::filesystem::path& program, const std::filesystem::path& screenFolder)
{
    return "xvfb-run -a -s '-screen 0 1024x768x24 -fbdir " + screenFolder.string() + "' '" + program.string() + "'";
}

/// A copy of the program in a folder of its own, so that the data folder beside it is
/// the test's.
class MainTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        program_ = folder_.Root() / "brannoch";
        std::filesystem::copy_file(BRANNOCH_EXECUTABLE, program_);
    }

    /// Runs the copy; its exit status, with standard error kept in a file. The leaks of
    /// the graphics stack at its end are not the program's.
    int Run() const
    {
        const std::string command = "LSAN_OPTIONS=suppressions='" BRANNOCH_FIXTURES
                                    "/../display/LeakSuppressions.txt':print_suppressions=0 " +
                                    UnderXvfb(program_, folder_.Root()) + " >/dev/null 2>'" +
                                    (folder_.Root() / "stderr").string() + "'";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    TempDataFolder folder_;
    std::filesystem::path program_;
};

TEST_F(MainTest, AFatalDataErrorEndsTheProgramWithStatusOneAndIsLogged)
{
    // The settings are written afresh, then the terrain table is missing: before the
    // window and its fonts.
    folder_.Write("Brannoch Data Files/settings.cfg", kQuietSettings);
    EXPECT_EQ(Run(), 1);
    const std::string report = "Fatal data error: Couldn't open file:db\\terrain.csv\n";
    EXPECT_EQ(folder_.Read("Brannoch Data Files/savedebug.txt"), report);
    EXPECT_NE(folder_.Read("stderr").find(report), std::string::npos) << folder_.Read("stderr");
}

TEST_F(MainTest, AFatalDataErrorAfterTheWindowAndItsFontsEndsTheProgramWithStatusOneAndNothingWorse)
{
    // The colour scales are read after the window, the video and the fonts are made:
    // all of them must go in order before the program ends, never at its very end.
    folder_.CopyDataFrom(BRANNOCH_DEMO_DATA, "Brannoch Data Files");
    folder_.Write("Brannoch Data Files/settings.cfg", kQuietSettings);
    ASSERT_TRUE(std::filesystem::remove(folder_.Root() / "Brannoch Data Files/map/colorscales.csv"));
    EXPECT_EQ(Run(), 1) << folder_.Read("stderr");
    const std::string report = "Fatal data error: Map file map\\colorscales.csv is missing\n";
    const std::string errors = folder_.Read("stderr");
    EXPECT_NE(errors.find(report), std::string::npos) << errors;
    EXPECT_EQ(errors.find("Sanitizer"), std::string::npos) << errors;
    EXPECT_NE(folder_.Read("Brannoch Data Files/savedebug.txt").find(report), std::string::npos);
}

TEST_F(MainTest, WithoutItsDataFolderTheProgramEndsWithStatusOne)
{
    EXPECT_EQ(Run(), 1);
    EXPECT_NE(folder_.Read("stderr").find("\"Brannoch Data Files\" must lie beside the program"), std::string::npos);
}

/// The 32-bit pixels of Xvfb's screen file (an XWD image), by the header's fields.
struct ScreenFile {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::vector<std::uint32_t> pixels;
};

std::uint32_t BigEndian(const std::string& bytes, std::size_t at)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
    }
    return value;
}

ScreenFile ReadScreenFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ScreenFile screen;
    if (bytes.size() < 100) {
        return screen;
    }
    const std::uint32_t headerSize = BigEndian(bytes, 0);
    const bool littleEndian = BigEndian(bytes, 28) == 0;
    screen.width = BigEndian(bytes, 16);
    screen.height = BigEndian(bytes, 20);
    const std::uint32_t bytesPerLine = BigEndian(bytes, 48);
    const std::uint32_t colours = BigEndian(bytes, 76);
    const std::size_t start = headerSize + 12 * static_cast<std::size_t>(colours);
    for (std::uint32_t y = 0; y < screen.height; ++y) {
        for (std::uint32_t x = 0; x < screen.width; ++x) {
            const std::size_t at = start + static_cast<std::size_t>(y) * bytesPerLine + 4 * x;
            if (at + 4 > bytes.size()) {
                return screen;
            }
            std::uint32_t pixel = 0;
            for (std::size_t i = 0; i < 4; ++i) {
                const auto byte = static_cast<std::uint8_t>(bytes[at + (littleEndian ? 3 - i : i)]);
                pixel = pixel << 8 | byte;
            }
            screen.pixels.push_back(pixel & 0xFFFFFF);
        }
    }
    return screen;
}

// Needs the presented frame in the window: the DirectDraw object whose flip shows the
// frame replaces the stand-in that keeps it in memory.
TEST(RealProgramTest, ShowsItsFirstGameFrameOnTheDemoDataAndEndsWithCodeZeroOnSigterm)
{
    TempDataFolder screenFolder;
    const std::filesystem::path pidFile = screenFolder.Root() / "pid";
    const std::string command = "xvfb-run -a -s '-screen 0 1024x768x24 -fbdir " + screenFolder.Root().string() +
                                "' sh -c 'echo $$ > " + pidFile.string() + "; exec \"" BRANNOCH_EXECUTABLE "\"'";
    int output[2];
    ASSERT_EQ(pipe(output), 0);
    const pid_t runner = fork();
    ASSERT_GE(runner, 0);
    if (runner == 0) {
        dup2(output[1], STDOUT_FILENO);
        close(output[0]);
        close(output[1]);
        execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(output[1]);
    FILE* lines = fdopen(output[0], "r");
    char line[512];
    bool shown = false;
    while (!shown && std::fgets(line, sizeof(line), lines) != nullptr) {
        shown = std::string(line).find("the first game frame is on screen") != std::string::npos;
    }
    ASSERT_TRUE(shown);

    const ScreenFile screen = ReadScreenFile(screenFolder.Root() / "Xvfb_screen0");
    ASSERT_EQ(screen.width, 1024u);
    ASSERT_EQ(screen.height, 768u);
    std::set<std::uint32_t> colours;
    for (std::uint32_t y = 0; y < screen.height; y += 16) {
        for (std::uint32_t x = 244; x < screen.width; x += 16) {
            colours.insert(screen.pixels[static_cast<std::size_t>(y) * screen.width + x]);
        }
    }
    EXPECT_GE(colours.size(), 4u) << "the map area is blank";

    std::ifstream pidIn(pidFile);
    pid_t program = 0;
    pidIn >> program;
    ASSERT_GT(program, 0);
    kill(program, SIGTERM);
    while (std::fgets(line, sizeof(line), lines) != nullptr) {
    }
    std::fclose(lines);
    int status = 0;
    ASSERT_EQ(waitpid(runner, &status, 0), runner);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

} // namespace

/** @file MoviePlayerTest.cpp The movie player's answers without a screen: opening files, no game window, and the calls run on the main thread's queue. */
#include "platform/movie/DirectMoviePlayer.h"
#include "platform/movie/RealMoviePlayer.h"
#include "platform/shell/LogSink.h"

#include "moviegen/DemoMovie.h"
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

/// A movie of two frames, a fifth of a second, in the test's data folder.
void WriteShortMovie(const TempDataFolder& folder, const char* path)
{
    moviegen::MovieContent content;
    content.width = 16;
    content.height = 8;
    content.framesPerSecond = 10;
    content.frames = {moviegen::Colour{255, 0, 0}, moviegen::Colour{0, 0, 255}};
    // ASSERT_TRUE returns from the function it stands in, so this helper has to return void. A
    // failure is recorded but does not stop the test that called it.
    ASSERT_TRUE(moviegen::WriteMovie(folder.Root() / path, content));
}

TEST(MoviePlayerTest, OpenAnswersByWhatTheFileHoldsAndLogsOnlyAFileThatIsNoMovie)
{
    TempDataFolder folder;
    WriteShortMovie(folder, "avi/short.mov");
    folder.Write("avi/notes.mov", "These are notes, not pictures.\r\n");
    struct Case {
        const char* path;
        int opened;
        // A path that finds no file answers 0 and stays quiet; a file that is there but holds no
        // movie answers -1 and logs one error. Backslashes and capitals in the path still lead to
        // "avi/short.mov".
        const char* logged; ///< null: no line
    } const cases[] = {
        {"avi\\short.mov", 1, nullptr},
        {"AVI\\SHORT.MOV", 1, nullptr},
        {"avi\\none.mov", 0, nullptr},
        {"..\\short.mov", 0, nullptr},
        {"avi\\notes.mov", -1, "NewMovieFromFile failed"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines;
        // The preferences' reader may report, as the channel's level is first looked up,
        // what an earlier test left out of them: only the player's own lines count.
        const Tarsk::LogSink earlier = Tarsk::SetLogSink([&lines](std::string_view line) {
            if (line.find("[Prefs.cpp]") == std::string_view::npos) {
                lines.emplace_back(line);
            }
        });
        Tarsk::RealMoviePlayer player;
        const int opened = player.Open(c.path);
        // The sink writes into this round's lines, so the earlier one is put back before they go
        // out of scope, and before an ASSERT below could leave the test early.
        Tarsk::SetLogSink(earlier);
        EXPECT_EQ(opened, c.opened) << c.path;
        if (c.logged == nullptr) {
            EXPECT_TRUE(lines.empty()) << c.path << ": " << (lines.empty() ? "" : lines[0]);
        } else {
            std::string all;
            for (const std::string& line : lines) {
                all += line + "\n";
            }
            ASSERT_EQ(lines.size(), 1U) << c.path << ":\n" << all;
            // Searching backwards from position 0 can match only at the start, so this checks that
            // the line begins with "ERROR".
            EXPECT_EQ(lines[0].rfind("ERROR", 0), 0U) << lines[0];
            EXPECT_NE(lines[0].find(c.logged), std::string::npos) << lines[0];
        }
    }
}

TEST(MoviePlayerTest, WithoutAGameWindowOrAMoviePlayAnswersMinusOne)
{
    TempDataFolder folder;
    WriteShortMovie(folder, "short.mov");
    // Two different reasons lead to the same -1: this player has no movie, while the one below has
    // opened its movie and lacks only the window.
    Tarsk::RealMoviePlayer unopened;
    EXPECT_EQ(unopened.Play(Tarsk::MoviePlayer::kAnyStop), -1);
    Tarsk::RealMoviePlayer opened;
    ASSERT_EQ(opened.Open("short.mov"), 1);
    EXPECT_EQ(opened.Play(Tarsk::MoviePlayer::kAnyStop), -1) << "no game window";
}

/// Notes every call it gets, and its deletion.
class RecordingPlayer : public Tarsk::MoviePlayer {
public:
    explicit RecordingPlayer(std::vector<std::string>& calls) : calls_(calls) {}
    ~RecordingPlayer() override { calls_.emplace_back("deleted"); }
    int Open(const char* path) override
    {
        calls_.emplace_back(std::string("Open ") + path);
        return 1;
    }
    void Show() override { calls_.emplace_back("Show"); }
    int Play(std::uint32_t stopMask) override
    {
        calls_.emplace_back("Play " + std::to_string(stopMask));
        return 1;
    }

private:
    // The list belongs to the test and not to the player, so it can still take the "deleted" entry
    // and be read after the player is gone.
    std::vector<std::string>& calls_;
};

TEST(MoviePlayerTest, TheDirectPlayersCallsAndItsDeletionRunInOrderWhenTheMainThreadDrainsTheQueue)
{
    std::vector<std::string> calls;
    {
        // The direct player takes ownership of the recorder. The block ends its life before the
        // queue is drained, so the recorder has to stay alive until its queued calls have run.
        Tarsk::DirectMoviePlayer player(std::make_unique<RecordingPlayer>(calls));
        std::string path = "avi\\first.mov";
        EXPECT_EQ(player.Open(path.c_str()), -1) << "the answer comes later, on the main thread";
        // Changing the string after Open shows that the queued call holds its own copy of the
        // path: "first.mov" is still expected below.
        path = "avi\\changed.mov";
        player.Open("avi\\second.mov");
        player.Show();
        EXPECT_EQ(player.Play(Tarsk::MoviePlayer::kAnyStop), -1);
    }
    EXPECT_TRUE(calls.empty()) << "nothing runs before the drain";
    EXPECT_TRUE(Tarsk::MovieCommandQueue().Execute());
    // The deletion is queued behind the calls made before it, so it comes last. kAnyStop reaches
    // the recorder unchanged as 31, the five lowest bits set.
    EXPECT_EQ(calls, (std::vector<std::string>{"Open avi\\first.mov", "Open avi\\second.mov", "Show", "Play 31", "deleted"}));
    // Execute answers true when it had calls to run and false when the queue was empty.
    EXPECT_FALSE(Tarsk::MovieCommandQueue().Execute()) << "each call ran once";
}

} // namespace

/** @file HeadlessSessionTest.cpp Two headless runners, a host and a slowed client, play one game over a real session on 127.0.0.1. */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

/// How long a runner may take: sixty days of the small scenario under the sanitizers
/// take a few seconds.
constexpr std::chrono::seconds kRunLimit{120};
constexpr std::chrono::milliseconds kPoll{20};

std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

/// A runner of this build, its output in a file of its own.
class Runner {
public:
    Runner(const std::vector<std::string>& arguments, const std::filesystem::path& output) : output_(output)
    {
        std::vector<std::string> words = {BRANNOCH_HEADLESS};
        words.insert(words.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        for (std::string& word : words) {
            argv.push_back(word.data());
        }
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
        if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
            pid_ = -1;
        }
        posix_spawn_file_actions_destroy(&actions);
    }
    Runner(const Runner&) = delete;
    Runner& operator=(const Runner&) = delete;
    /// A runner the test gave up on does not outlive it.
    ~Runner()
    {
        if (pid_ > 0 && !finished_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }

    /// Its exit code once it has ended by itself within the limit; -1 otherwise.
    int Wait()
    {
        const auto limit = std::chrono::steady_clock::now() + kRunLimit;
        int status = 0;
        while (pid_ > 0 && !finished_ && std::chrono::steady_clock::now() < limit) {
            finished_ = waitpid(pid_, &status, WNOHANG) == pid_;
            if (!finished_) {
                std::this_thread::sleep_for(kPoll);
            }
        }
        return finished_ && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string Output() const { return ReadFile(output_); }

private:
    std::filesystem::path output_;
    pid_t pid_ = -1;
    bool finished_ = false;
};

class HeadlessSessionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder_ = std::filesystem::temp_directory_path() / ("headless-session-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override
    {
        std::filesystem::remove_all(folder_);
        for (const std::string& save : saves_) {
            std::filesystem::remove(SavePath(save));
        }
    }

    /// A save name of this process's own: the plain and the shuffled run may play at once.
    std::string SaveName(const std::string& who)
    {
        saves_.push_back("session-" + who + "-" + std::to_string(getpid()));
        return saves_.back();
    }
    static std::filesystem::path SavePath(const std::string& name)
    {
        return std::filesystem::path(BRANNOCH_DEMO_DATA) / "scenarios/save games" / (name + ".tqg");
    }

    std::filesystem::path folder_;
    std::vector<std::string> saves_;
};

TEST_F(HeadlessSessionTest, AHostAndASlowClientWithAnotherSeedPlaySixtyDaysToTheSameSave)
{
    const std::string hostSave = SaveName("host");
    const std::string clientSave = SaveName("client");
    Runner host({"scenarios\\small.tqg", "--host", "--players", "2", "--days", "60", "--no-checksums", "--save",
                 hostSave},
                folder_ / "host.txt");
    Runner client({"--join", "127.0.0.1", "--days", "60", "--seed", "7", "--no-checksums", "--save", clientSave,
                   "--test-slow-client", "20"},
                  folder_ / "client.txt");

    ASSERT_EQ(client.Wait(), 0) << client.Output();
    ASSERT_EQ(host.Wait(), 0) << host.Output();
    // The client builds the host's file with the host's seed (1066, the runner's own),
    // whatever its own, and takes every day from the host.
    EXPECT_NE(client.Output().find("the game starts: scenarios\\small.tqg, seed 1066, 2 players\n"),
              std::string::npos)
        << client.Output();
    for (const Runner* runner : {&host, &client}) {
        EXPECT_NE(runner->Output().find(" after 60 days"), std::string::npos) << runner->Output();
    }
    const std::string hosts = ReadFile(SavePath(hostSave));
    ASSERT_FALSE(hosts.empty());
    EXPECT_TRUE(hosts == ReadFile(SavePath(clientSave))) << "the client's save differs from the host's";
}

/// The saves and the host's output of a host and a slowed client that play sixty days
/// of the small scenario.
struct PlayedPair {
    std::string hostSave;
    std::string clientSave;
    std::string hostSaid;
};

/// Where a save of that name is written.
using SavePathOf = std::filesystem::path (*)(const std::string& name);

/// The pair played, saving as `saves` names them (the host's, the client's), their
/// output in the folder; the client also passes `clientOptions`.
PlayedPair PlayPair(const std::array<std::string, 2>& saves, const std::filesystem::path& folder,
                    const std::vector<std::string>& clientOptions, SavePathOf savePath)
{
    Runner host({"scenarios\\small.tqg", "--host", "--players", "2", "--days", "60", "--no-checksums", "--save",
                 saves[0]},
                folder / (saves[0] + ".txt"));
    std::vector<std::string> joining = {"--join", "127.0.0.1", "--days", "60", "--no-checksums", "--save", saves[1],
                                        "--test-slow-client", "20"};
    joining.insert(joining.end(), clientOptions.begin(), clientOptions.end());
    Runner client(joining, folder / (saves[1] + ".txt"));
    EXPECT_EQ(client.Wait(), 0) << client.Output();
    EXPECT_EQ(host.Wait(), 0) << host.Output();
    EXPECT_EQ(client.Output().find("Refused event"), std::string::npos) << client.Output();
    return {ReadFile(savePath(saves[0])), ReadFile(savePath(saves[1])), host.Output()};
}

TEST_F(HeadlessSessionTest, AClientsCountryChoiceForTheHostAndRequestsForTheHostsCountryAreDroppedAndChangeNothing)
{
    const PlayedPair honest = PlayPair({SaveName("honest-host"), SaveName("honest-client")}, folder_, {}, &SavePath);
    const PlayedPair hostile = PlayPair({SaveName("hostile-host"), SaveName("hostile-client")}, folder_,
                                        {"--test-hostile-client"}, &SavePath);
    EXPECT_EQ(honest.hostSaid.find("Refused event"), std::string::npos) << honest.hostSaid;
    for (const char* warning : {
             "Refused event 3 (APPMSG_COUNTRY) from session slot 1: it names another player\n",
             "Refused event 445 (_CTQEVT_MOBILIZE_HOST_) from session slot 1: a client may not address it there\n",
             "Refused event 445 (_CTQEVT_MOBILIZE_HOST_) from session slot 1: it acts for a country that the sending "
             "machine does not play\n",
         }) {
        EXPECT_NE(hostile.hostSaid.find(warning), std::string::npos) << warning << hostile.hostSaid;
    }
    ASSERT_FALSE(hostile.hostSave.empty());
    EXPECT_TRUE(hostile.hostSave == hostile.clientSave) << "the hostile client's save differs from the host's";
    // Had the host carried out any of it, its game would differ from the honest pair's.
    EXPECT_TRUE(hostile.hostSave == honest.hostSave) << "the hostile client's messages changed the game";
}

} // namespace

/** @file HeadlessSessionTest.cpp Headless runners play over a real session on 127.0.0.1: a host and a slowed client to the same save; a client killed, the game going on, its save hosted and fetched by a client that lacks it. */
#include "core/CConfig.h"
#include "core/ConfigBlock.h"
#include "support/TempDataFolder.h"
#include "platform/dplay/IDirectPlayImp4.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

extern char** environ;

namespace {

/// How long a runner may take: sixty days of the small scenario under the sanitizers
/// take a few seconds.
constexpr std::chrono::seconds kRunLimit{120};
constexpr std::chrono::milliseconds kPoll{20};
/// How long a line may take to come: the host notices a killed client only once its
/// session's time-out has run, some seconds.
constexpr std::chrono::seconds kLineLimit{90};

std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

/// A runner of this build, its output in a file of its own.
class Runner {
public:
    Runner(const std::vector<std::string>& arguments, const std::filesystem::path& output,
           const std::filesystem::path& program = BRANNOCH_HEADLESS)
        : output_(output)
    {
        std::vector<std::string> words = {program.string()};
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

    /// Whether the text has come in its output within the limit, the runner still running.
    bool WaitForText(const std::string& text) const
    {
        const auto limit = std::chrono::steady_clock::now() + kLineLimit;
        while (Output().find(text) == std::string::npos) {
            if (std::chrono::steady_clock::now() > limit || HasEnded()) {
                return Output().find(text) != std::string::npos;
            }
            std::this_thread::sleep_for(kPoll);
        }
        return true;
    }

    /// Whether it has ended, leaving it to Wait to collect.
    bool HasEnded() const
    {
        siginfo_t info{};
        return pid_ <= 0 || finished_ || waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOHANG | WNOWAIT) != 0 ||
               info.si_pid != 0;
    }

    /// Ends it at once, as a machine that drops from the network: nothing it would do
    /// on leaving happens.
    void Kill()
    {
        if (pid_ > 0 && !finished_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
            finished_ = true;
        }
    }

private:
    std::filesystem::path output_;
    pid_t pid_ = -1;
    bool finished_ = false;
};

/// A runner of this build beside a data folder of its own, a copy of the demo data whose
/// config.tq holds the AI aggressiveness and difficulty given: what one player's machine
/// keeps, whatever another's holds.
class OwnMachine {
public:
    OwnMachine(std::int32_t aiAggressiveness, std::int32_t difficulty)
        : program_(folder_.Root() / "brannoch-headless"), data_(folder_.Root() / "Brannoch Data Files")
    {
        std::error_code failed;
        std::filesystem::create_hard_link(BRANNOCH_HEADLESS, program_, failed);
        if (failed) {
            std::filesystem::copy_file(BRANNOCH_HEADLESS, program_);
        }
        std::filesystem::copy(std::filesystem::path(BRANNOCH_HEADLESS).parent_path() / "Resources",
                              folder_.Root() / "Resources", std::filesystem::copy_options::recursive);
        folder_.CopyDataFrom(BRANNOCH_DEMO_DATA, data_.filename());
        std::filesystem::create_directories(data_ / "scenarios/save games");
        ConfigBlock block;
        block.SetDefaults();
        block.SetAiAggressiveness(aiAggressiveness);
        block.SetDifficulty(difficulty);
        const ConfigBlockBytes bytes = EncodeConfigBlock(block);
        std::ofstream(data_ / CConfig::kFileName, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    const std::filesystem::path& Program() const { return program_; }
    std::filesystem::path Save(const std::string& name) const { return data_ / "scenarios/save games" / (name + ".tqg"); }
    std::filesystem::path Output(const char* name) const { return folder_.Root() / name; }

private:
    TempDataFolder folder_;
    std::filesystem::path program_;
    std::filesystem::path data_;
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
            std::filesystem::remove(SavePath(save, ".bz2"));
        }
    }

    /// A save name of this process's own: the plain and the shuffled run may play at once.
    std::string SaveName(const std::string& who)
    {
        saves_.push_back("session-" + who + "-" + std::to_string(getpid()));
        return saves_.back();
    }
    static std::filesystem::path SavePath(const std::string& name, const char* extension = ".tqg")
    {
        return std::filesystem::path(BRANNOCH_DEMO_DATA) / "scenarios/save games" / (name + extension);
    }

    /// A data folder of another machine: the demo data's files, but no save games.
    std::filesystem::path OtherMachinesFolder()
    {
        namespace fs = std::filesystem;
        const fs::path data(BRANNOCH_DEMO_DATA);
        const fs::path other = folder_ / "other machine";
        fs::create_directories(other / "scenarios");
        for (const fs::directory_entry& entry : fs::directory_iterator(data)) {
            if (entry.path().filename() != "scenarios") {
                fs::create_symlink(entry.path(), other / entry.path().filename());
            }
        }
        for (const fs::directory_entry& entry : fs::directory_iterator(data / "scenarios")) {
            if (entry.path().filename() != "save games") {
                fs::create_symlink(entry.path(), other / "scenarios" / entry.path().filename());
            }
        }
        return other;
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
                   "--test-slow", "20"},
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

TEST(HeadlessSessionOwnSettingsTest, AClientWhoseSettingsDifferTakesTheHostsAndPlaysTheSameGame)
{
    // AI aggressiveness and difficulty each run 0..4: the host plays at the one end of
    // both, the client's own settings are the other; the host's messages set the client's.
    const OwnMachine hostMachine(4, 0);
    const OwnMachine clientMachine(0, 4);
    Runner host({"scenarios\\small.tqg", "--host", "--players", "2", "--days", "60", "--no-checksums", "--save",
                 "host"},
                hostMachine.Output("host.txt"), hostMachine.Program());
    Runner client({"--join", "127.0.0.1", "--days", "60", "--seed", "7", "--no-checksums", "--save", "client",
                   "--test-slow", "20"},
                  clientMachine.Output("client.txt"), clientMachine.Program());

    ASSERT_EQ(client.Wait(), 0) << client.Output();
    ASSERT_EQ(host.Wait(), 0) << host.Output();
    const std::string hosts = ReadFile(hostMachine.Save("host"));
    ASSERT_FALSE(hosts.empty());
    EXPECT_TRUE(hosts == ReadFile(clientMachine.Save("client"))) << "the client's save differs from the host's";
}

/// The lines of the text that contain the words.
std::vector<std::string> LinesWith(const std::string& text, const std::string& words)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string line = text.substr(start, end - start);
        if (line.find(words) != std::string::npos) {
            lines.push_back(line);
        }
        start = end + 1;
    }
    return lines;
}

/// A join of the session at 127.0.0.1 as a new machine makes it: the answer of Open.
Windows::HRESULT JoinAsANewMachine()
{
    Tarsk::IDirectPlayImp4* session = new Tarsk::IDirectPlayImp4;
    Windows::DPSESSIONDESC2 join;
    std::uint8_t instance[sizeof(Windows::GUID)] = {};
    const std::uint32_t address = htonl(INADDR_LOOPBACK);
    const std::uint16_t port = Tarsk::IDirectPlayImp4::kSessionPort;
    std::memcpy(instance, &address, 4);
    std::memcpy(instance + 4, &port, 2);
    std::memcpy(&join.guidInstance, instance, sizeof instance);
    const Windows::HRESULT result = session->Open(&join, Windows::DPOPEN_JOIN);
    session->Release();
    return result;
}

TEST_F(HeadlessSessionTest, AKilledClientIsAnnouncedTheGameGoesOnAndItsSaveIsFetchedAndPlayedOnAlike)
{
    // The game starts on the 10th day of a month, so the client's first month line comes
    // on its 20th day (or a day later, when two of the host's days came in one frame).
    const std::string start = SaveName("start");
    Runner starting({"scenarios\\small.tqg", "--days", "10", "--no-checksums", "--save", start}, folder_ / "start.txt");
    ASSERT_EQ(starting.Wait(), 0) << starting.Output();

    // The host, slowed so that it plays on while its session notices the killed client.
    const std::string hosted = SaveName("hosted");
    Runner host({"scenarios\\save games\\" + start + ".tqg", "--host", "--players", "2", "--days", "600",
                 "--no-checksums", "--test-slow", "40", "--save", hosted},
                folder_ / "host.txt");
    Runner dropped({"--join", "127.0.0.1", "--days", "600", "--seed", "7", "--no-checksums", "--save",
                    SaveName("dropped")},
                   folder_ / "dropped.txt");
    ASSERT_TRUE(dropped.WaitForText("1066-02-0")) << dropped.Output();
    dropped.Kill();

    // Both runners are "Player"; the client took the file's second country.
    const std::string left = "Player of Draenbethgaim has left the game.\n";
    ASSERT_TRUE(host.WaitForText(left)) << host.Output();
    // The game is closed to newcomers: the host refuses the join, the session answers -1.
    EXPECT_EQ(JoinAsANewMachine(), -1);
    ASSERT_EQ(host.Wait(), 0) << host.Output();
    const std::string hostOutput = host.Output();
    EXPECT_NE(hostOutput.find("the game starts: scenarios\\save games\\" + start + ".tqg, seed 1066, 2 players\n"),
              std::string::npos)
        << hostOutput;
    // Days go on after the leave, to the end of the host's days.
    const std::size_t leftAt = hostOutput.find(left);
    EXPECT_NE(hostOutput.find("  days ", leftAt), std::string::npos) << hostOutput;
    EXPECT_NE(hostOutput.find(" after 600 days"), std::string::npos) << hostOutput;

    // The host's save hosted; a client whose folder lacks it fetches it and both play on.
    const std::filesystem::path other = OtherMachinesFolder();
    const std::string hostEnd = SaveName("host-end");
    Runner rehost({"scenarios\\save games\\" + hosted + ".tqg", "--host", "--players", "2", "--days", "30",
                   "--no-checksums", "--save", hostEnd},
                  folder_ / "rehost.txt");
    Runner fetching({"--join", "127.0.0.1", "--days", "30", "--seed", "7", "--no-checksums", "--save", "fetched-end",
                     "--data-folder", other.string()},
                    folder_ / "fetching.txt");
    ASSERT_EQ(fetching.Wait(), 0) << fetching.Output();
    ASSERT_EQ(rehost.Wait(), 0) << rehost.Output();

    const std::string fetched = fetching.Output();
    EXPECT_NE(fetched.find("asked the host for scenarios\\save games\\" + hosted + ".tqg (270)\n"), std::string::npos)
        << fetched;
    // The packed copy goes whole, announced by its size, in chunks of at most 2048 bytes,
    // each acknowledged.
    const auto packed = static_cast<std::uintmax_t>(std::filesystem::file_size(SavePath(hosted, ".bz2")));
    EXPECT_EQ(LinesWith(fetched, "(271)"),
              std::vector<std::string>{"the host sends " + std::to_string(packed) + " bytes (271)"});
    const std::vector<std::string> chunks = LinesWith(fetched, "acknowledged (272)");
    EXPECT_EQ(chunks.size(), (packed + 2047) / 2048) << fetched;
    for (std::size_t chunk = 0; chunk < chunks.size(); ++chunk) {
        const std::uintmax_t length = chunk + 1 < chunks.size() ? 2048 : packed - 2048 * chunk;
        EXPECT_EQ(chunks[chunk], "a chunk of " + std::to_string(length) + " bytes, acknowledged (272)");
    }
    const std::string hostsCopy = ReadFile(SavePath(hosted));
    ASSERT_FALSE(hostsCopy.empty());
    EXPECT_TRUE(hostsCopy == ReadFile(other / "scenarios/save games" / (hosted + ".tqg")))
        << "the fetched copy differs from the host's save";
    EXPECT_FALSE(std::filesystem::exists(other / "scenarios/save games" / (hosted + ".bz2")));

    for (const Runner* runner : {&rehost, &fetching}) {
        EXPECT_NE(runner->Output().find(" after 30 days"), std::string::npos) << runner->Output();
    }
    const std::string hostsEnd = ReadFile(SavePath(hostEnd));
    ASSERT_FALSE(hostsEnd.empty());
    EXPECT_TRUE(hostsEnd == ReadFile(other / "scenarios/save games/fetched-end.tqg"))
        << "the fetching client's save differs from the host's";
}

/// The saves and the host's output of a host and a slowed client that play sixty days
/// of the small scenario.
struct PlayedPair {
    std::string hostSave;
    std::string clientSave;
    std::string hostSaid;
};

/// Where a save of that name is written.
using SavePathOf = std::filesystem::path (*)(const std::string& name, const char* extension);

/// The pair played, saving as `saves` names them (the host's, the client's), their
/// output in the folder; the client also passes `clientOptions`.
PlayedPair PlayPair(const std::array<std::string, 2>& saves, const std::filesystem::path& folder,
                    const std::vector<std::string>& clientOptions, SavePathOf savePath)
{
    Runner host({"scenarios\\small.tqg", "--host", "--players", "2", "--days", "60", "--no-checksums", "--save",
                 saves[0]},
                folder / (saves[0] + ".txt"));
    std::vector<std::string> joining = {"--join", "127.0.0.1", "--days", "60", "--no-checksums", "--save", saves[1],
                                        "--test-slow", "20"};
    joining.insert(joining.end(), clientOptions.begin(), clientOptions.end());
    Runner client(joining, folder / (saves[1] + ".txt"));
    EXPECT_EQ(client.Wait(), 0) << client.Output();
    EXPECT_EQ(host.Wait(), 0) << host.Output();
    EXPECT_EQ(client.Output().find("Refused event"), std::string::npos) << client.Output();
    return {ReadFile(savePath(saves[0], ".tqg")), ReadFile(savePath(saves[1], ".tqg")), host.Output()};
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

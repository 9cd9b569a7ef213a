/** @file ProgramOnScreen.cpp The real program on a virtual X server of its own, driven by real X input and watched through the server's screen file. */
#include "app/ProgramOnScreen.h"

#include "app/MenuRows.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <poll.h>
#include <string_view>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

/// The pause between two looks at a file or a process: short against a frame of the game.
constexpr std::chrono::milliseconds kPollInterval{40};
constexpr int kPolls = static_cast<int>(ProgramOnScreen::kDeadline / kPollInterval);

/// A wait's bounds: so many looks, and no look after the deadline, however long a look takes.
class Polls {
public:
    explicit Polls(Clock::duration within = ProgramOnScreen::kDeadline) : deadline_(Clock::now() + within) {}
    /// Whether another look is allowed; waits the interval before every look but the first.
    bool Next()
    {
        if (count_ > 0) {
            std::this_thread::sleep_for(kPollInterval);
        }
        return count_++ < kPolls && Clock::now() < deadline_;
    }

private:
    Clock::time_point deadline_;
    int count_ = 0;
};

std::string ReadWhole(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// Points the descriptor at a new file, for a child before its exec.
void RedirectTo(int descriptor, const char* path)
{
    const int file = open(path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (file >= 0) {
        dup2(file, descriptor);
        close(file);
    }
}

/// For a child before its exec: a test program killed or crashed takes it along, never
/// leaving a server or a game running for nobody.
void EndWithTheTests()
{
    prctl(PR_SET_PDEATHSIG, SIGTERM);
}

/// Waits for the child to end within the deadline, then kills it: its wait status, or
/// nothing when it had to be killed.
std::optional<int> EndChild(pid_t child, int signal)
{
    kill(child, signal);
    for (Polls polls; polls.Next();) {
        int status = 0;
        const pid_t reaped = waitpid(child, &status, WNOHANG);
        if (reaped == child || (reaped < 0 && errno != EINTR)) {
            return reaped == child ? std::optional<int>(status) : std::nullopt;
        }
    }
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    return std::nullopt;
}

/// The display number the server writes to the pipe once it listens, within the deadline.
std::optional<int> ReadDisplayNumber(int pipe)
{
    std::string text;
    const Clock::time_point deadline = Clock::now() + ProgramOnScreen::kDeadline;
    while (text.find('\n') == std::string::npos && Clock::now() < deadline) {
        pollfd wanted{pipe, POLLIN, 0};
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (::poll(&wanted, 1, static_cast<int>(left.count()) + 1) <= 0) {
            continue;
        }
        char bytes[16];
        const ssize_t read = ::read(pipe, bytes, sizeof(bytes));
        if (read <= 0) {
            return std::nullopt;
        }
        text.append(bytes, static_cast<std::size_t>(read));
    }
    if (text.find('\n') == std::string::npos) {
        return std::nullopt;
    }
    return std::atoi(text.c_str());
}

} // namespace

ProgramOnScreen::ProgramOnScreen(const std::filesystem::path& program, const std::filesystem::path& folder)
    : folder_(folder), programPath_(program)
{
    StartServer(folder);
    if (display_) {
        StartProgram(program);
    }
}

ProgramOnScreen::~ProgramOnScreen()
{
    if (program_ > 0 && !ended_) {
        EndChild(program_, SIGTERM);
    }
    if (server_ > 0) {
        EndChild(server_, SIGTERM);
    }
}

void ProgramOnScreen::StartServer(const std::filesystem::path& folder)
{
    int display[2];
    if (pipe(display) != 0) {
        return;
    }
    // Everything the child needs is made before the fork: between fork and exec a child
    // of a process with threads may not allocate.
    const std::string log = (folder / "server.log").string();
    const std::string descriptor = std::to_string(display[1]);
    server_ = fork();
    if (server_ == 0) {
        EndWithTheTests();
        close(display[0]);
        RedirectTo(STDOUT_FILENO, log.c_str());
        RedirectTo(STDERR_FILENO, log.c_str());
        // -displayfd: the server takes the first free display number itself, so that
        // tests running side by side never meet; -noreset keeps its screen when the
        // last xdotool leaves.
        execlp("Xvfb", "Xvfb", "-displayfd", descriptor.c_str(), "-screen", "0", "1024x768x24", "-fbdir",
               folder.c_str(), "-nolisten", "tcp", "-noreset", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(display[1]);
    if (server_ > 0) {
        display_ = ReadDisplayNumber(display[0]);
    }
    close(display[0]);
}

void ProgramOnScreen::StartProgram(const std::filesystem::path& program)
{
    // The tests' environment, but on this server; the leaks of the graphics stack at the
    // program's end are not the program's.
    std::vector<std::string> settings = {
        "DISPLAY=:" + std::to_string(*display_),
        "LSAN_OPTIONS=suppressions=" BRANNOCH_FIXTURES "/../display/LeakSuppressions.txt:print_suppressions=0"};
    bool audioDriver = false;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string_view setting(*entry);
        if (!setting.starts_with("DISPLAY=") && !setting.starts_with("LSAN_OPTIONS=")) {
            settings.emplace_back(setting);
        }
        audioDriver = audioDriver || setting.starts_with("SDL_AUDIODRIVER=");
    }
    // A test machine has no sound card: the program plays into nothing, unless a test
    // asks for the driver that writes what would be heard.
    if (!audioDriver) {
        settings.emplace_back("SDL_AUDIODRIVER=dummy");
    }
    std::vector<char*> environment;
    for (std::string& setting : settings) {
        environment.push_back(setting.data());
    }
    environment.push_back(nullptr);
    const std::string out = (folder_ / "stdout").string();
    const std::string errors = (folder_ / "stderr").string();
    char* const arguments[] = {const_cast<char*>(program.c_str()), nullptr};
    program_ = fork();
    if (program_ == 0) {
        EndWithTheTests();
        RedirectTo(STDOUT_FILENO, out.c_str());
        RedirectTo(STDERR_FILENO, errors.c_str());
        execve(program.c_str(), arguments, environment.data());
        _exit(127);
    }
}

bool ProgramOnScreen::Running()
{
    if (program_ <= 0 || ended_) {
        return false;
    }
    int status = 0;
    const pid_t reaped = waitpid(program_, &status, WNOHANG);
    if (reaped == program_) {
        ended_ = status;
    } else if (reaped < 0 && errno != EINTR) {
        ended_ = -1;
    }
    return !ended_;
}

bool ProgramOnScreen::WaitForOutput(const std::string& text)
{
    for (Polls polls; polls.Next();) {
        const bool running = Running();
        if (ReadWhole(folder_ / "stdout").find(text) != std::string::npos) {
            return true;
        }
        if (!running) {
            return false;
        }
    }
    return false;
}

bool ProgramOnScreen::WaitForTheMenu()
{
    return WaitForOutput("the main menu is on screen");
}

bool ProgramOnScreen::ClickOnPage(int x, int y)
{
    std::this_thread::sleep_for(kPageSettles);
    return MovePointer(x, y) && Send("click 1");
}

bool ProgramOnScreen::ClickUntil(int x, int y, const std::function<bool(const ScreenFile&)>& shows)
{
    for (Polls tries; tries.Next();) {
        if (!ClickOnPage(x, y)) {
            return false;
        }
        if (WaitFor(shows, kClickAnswers).shown) {
            return true;
        }
    }
    return false;
}

std::filesystem::path ProgramOnScreen::DataFolder() const
{
    return programPath_.parent_path() / "Brannoch Data Files";
}

bool ProgramOnScreen::WaitForTheFirstFrame()
{
    const std::filesystem::path data = DataFolder();
    const std::optional<int> demoRow = FileRow(data, "scenarios", "demo.tqg");
    const std::vector<HeaderNation> nations = HeaderNations(data / "scenarios" / "demo.tqg");
    if (!demoRow || nations.empty() || !WaitForTheMenu()) {
        return false;
    }
    const std::optional<int> nationRow = NationRow(data, nations, nations.front().tag);
    if (!nationRow || !ClickUntil(kMenuX, kSinglePlayerY, ShowsTheSinglePlayerPage) ||
        !ClickUntil(kFileListX, FileRowY(*demoRow), ShowsTheCountryLists) || !ClickNationRow(*nationRow)) {
        return false;
    }
    // The start box holds the clock until its button is pressed, as a player does.
    return ClickUntil(kStartX, kStartY, [](const ScreenFile& screen) { return !ShowsTheSinglePlayerPage(screen); }) &&
           WaitForOutput("the first game frame is on screen") && Send("key Return");
}

bool ProgramOnScreen::ClickNationRow(int row)
{
    return ClickNationRow(row, ShowsStartEnabled);
}

bool ProgramOnScreen::ClickNationRow(int row, const std::function<bool(const ScreenFile&)>& shows)
{
    // The rows below the list's foot are scrolled into it by the wheel, a row a turn.
    const int turns = std::max(0, row - (kVisibleNationRows - 1));
    std::this_thread::sleep_for(kPageSettles);
    // The wheel turns the list under the pointer: the pointer is there before it turns.
    if (!MovePointer(kNationListX, kNationListTop + kNationRowHeight / 2)) {
        return false;
    }
    std::this_thread::sleep_for(kPageSettles);
    for (int turn = 0; turn < turns; ++turn) {
        if (!Send("click 5")) {
            return false;
        }
    }
    return ClickUntil(kNationListX, kNationListTop + (row - turns) * kNationRowHeight + kNationRowHeight / 2, shows);
}

bool ProgramOnScreen::ShowsTheSinglePlayerPage(const ScreenFile& screen)
{
    // Square (15, 10) of the pages' checker, dark, where the main menu's start pictures
    // show darks of their own.
    return screen.At(1000, 700) == Shown(72, 48, 48);
}

bool ProgramOnScreen::ShowsTheCountryLists(const ScreenFile& screen)
{
    // The kingdom tab at (290, 32): inside its rim the fill of its normal frame.
    return screen.At(295, 37) == Shown(96, 56, 24);
}

bool ProgramOnScreen::ShowsStartEnabled(const ScreenFile& screen)
{
    // Start at (768, 724): its normal or lit frame, no longer the grey of a disabled one.
    const std::uint32_t fill = screen.At(773, 729);
    return fill == Shown(96, 56, 24) || fill == Shown(136, 88, 40);
}

ScreenFile ProgramOnScreen::Screen() const
{
    return ReadScreenFile(folder_ / "Xvfb_screen0");
}

ScreenWait ProgramOnScreen::WaitFor(const std::function<bool(const ScreenFile&)>& shows)
{
    return WaitFor(shows, kDeadline);
}

ScreenWait ProgramOnScreen::WaitFor(const std::function<bool(const ScreenFile&)>& shows,
                                    std::chrono::milliseconds within)
{
    ScreenWait wait;
    for (Polls polls(within); polls.Next() && Running();) {
        wait.screen = Screen();
        if (!wait.screen.pixels.empty() && shows(wait.screen)) {
            wait.shown = true;
            return wait;
        }
    }
    return wait;
}

bool ProgramOnScreen::Send(const std::string& xdotoolArguments) const
{
    if (!display_) {
        return false;
    }
    const std::string command =
        "DISPLAY=:" + std::to_string(*display_) + " timeout 10 xdotool " + xdotoolArguments + " >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

bool ProgramOnScreen::MovePointer(int x, int y) const
{
    // A step of one pixel is below any pointer acceleration: it lands on the place.
    const int step = x > 0 ? 1 : -1;
    return Send("mousemove " + std::to_string(x - step) + " " + std::to_string(y) + " mousemove_relative -- " +
                std::to_string(step) + " 0");
}

int ProgramOnScreen::WaitForExit()
{
    for (Polls polls; polls.Next() && Running();) {
    }
    return Stop();
}

int ProgramOnScreen::Stop()
{
    if (program_ <= 0) {
        return -1;
    }
    if (!ended_) {
        // A status no exit has: killed at the deadline.
        ended_ = EndChild(program_, SIGTERM).value_or(-1);
    }
    return WIFEXITED(*ended_) ? WEXITSTATUS(*ended_) : -1;
}

std::string ProgramOnScreen::Errors() const
{
    return ReadWhole(folder_ / "stderr");
}

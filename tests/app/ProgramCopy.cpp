/** @file ProgramCopy.cpp The program beside a copy of the demo data, with a config.tq of the test's. */
#include "app/ProgramCopy.h"

#include "app/ProgramOnScreen.h"

#include "core/CConfig.h"
#include "core/ConfigBlock.h"
#include "widgets/MessageTypeTable.h"

#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <vector>
#include <system_error>

// Lays out what a run of the program needs: the executable, the demo data beside it and a freshly
// encoded settings file. The constructor writes the settings last, because they go into the copied
// data folder. The static functions take their folders from the caller, and files meant for a run
// must be written before that run starts.
ProgramCopy::ProgramCopy(const TempDataFolder& folder, Hints hints)
    : program_(folder.Root() / "brannoch"), data_(folder.Root() / "Brannoch Data Files")
{
    std::error_code failed;
    // The error code keeps a refused link, such as one across file systems, from throwing, so the
    // copy below gets its turn; that copy does throw if it fails.
    std::filesystem::create_hard_link(BRANNOCH_EXECUTABLE, program_, failed);
    if (failed) {
        std::filesystem::copy_file(BRANNOCH_EXECUTABLE, program_);
    }
    folder.CopyDataFrom(BRANNOCH_DEMO_DATA, data_.filename());
    WriteSettings(data_, hints);
}

void ProgramCopy::WriteSettings(const std::filesystem::path& data, Hints hints, const char* hostAddress)
{
    // The block a first start writes: the defaults, the message types' own flags.
    ConfigBlock block;
    block.SetDefaults();
    // Resetting comes before storing, so that flags changed earlier in this process do not reach
    // the file.
    ResetMessageTypes();
    StoreMessageSettings(block);
    block.SetShowHints(hints == Hints::kOn ? 1 : 0);
    block.SetHostAddress(hostAddress);
    const ConfigBlockBytes bytes = EncodeConfigBlock(block);
    std::ofstream(data / CConfig::kFileName, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void ProgramCopy::WriteLobbyHost(const std::filesystem::path& data, const std::string& host)
{
    constexpr std::size_t kLobbyHostLine = 6;
    const std::filesystem::path path = data / "settings.cfg";
    std::vector<std::string> lines;
    {
        // The block closes the file before it is rewritten below. A file that is absent gives no
        // lines.
        std::ifstream in(path, std::ios::binary);
        for (std::string line; std::getline(in, line);) {
            lines.push_back(line);
        }
    }
    // With three lines, indices 3 to 6 are added as blank lines, and index 6 then takes the host.
    if (lines.size() <= kLobbyHostLine) {
        lines.resize(kLobbyHostLine + 1, "\r");
    }
    // The file's lines end in CR LF: the CR stays with the line.
    lines[kLobbyHostLine] = "\"" + host + "\"\r";
    std::ostringstream text;
    for (const std::string& line : lines) {
        text << line << '\n';
    }
    std::ofstream(path, std::ios::binary) << text.str();
}

void ProgramCopy::WriteLoopbackPreferences(const TempDataFolder& home)
{
    home.Write("Brannoch/Preferences.plist",
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>"
               "<key>network</key><dict><key>bindAddress</key><string>127.0.0.1</string>"
               "<key>broadcastAddress</key><string>127.0.0.1</string></dict></dict>\n</plist>\n");
}

std::unique_ptr<ProgramOnScreen> ProgramCopy::StartInUserFolder(const std::filesystem::path& program,
                                                                const TempDataFolder& screen,
                                                                const TempDataFolder& home)
{
    const char* before = std::getenv("XDG_DATA_HOME");
    // Copied, since setenv may invalidate the pointer getenv returned.
    const std::optional<std::string> kept = before != nullptr ? std::optional<std::string>(before) : std::nullopt;
    setenv("XDG_DATA_HOME", home.Root().c_str(), 1);
    // The constructor forks the program with the environment of this moment, so the variable can
    // be put back right after.
    auto running = std::make_unique<ProgramOnScreen>(program, screen.Root());
    if (kept) {
        setenv("XDG_DATA_HOME", kept->c_str(), 1);
    } else {
        unsetenv("XDG_DATA_HOME");
    }
    return running;
}

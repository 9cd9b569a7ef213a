/** @file ProgramCopy.cpp The program beside a copy of the demo data, with a config.tq of the test's. */
#include "app/ProgramCopy.h"

#include "core/CConfig.h"
#include "core/ConfigBlock.h"
#include "widgets/MessageTypeTable.h"

#include <fstream>
#include <system_error>

ProgramCopy::ProgramCopy(const TempDataFolder& folder, Hints hints)
    : program_(folder.Root() / "brannoch"), data_(folder.Root() / "Brannoch Data Files")
{
    std::error_code failed;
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
    ResetMessageTypes();
    StoreMessageSettings(block);
    block.SetShowHints(hints == Hints::kOn ? 1 : 0);
    block.SetHostAddress(hostAddress);
    const ConfigBlockBytes bytes = EncodeConfigBlock(block);
    std::ofstream(data / CConfig::kFileName, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

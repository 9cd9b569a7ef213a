/** @file LoopbackMachine.h One machine of a test that plays copies of the program against each other on this one. */
#pragma once

#include "app/ProgramCopy.h"
#include "app/ProgramOnScreen.h"
#include "support/TempDataFolder.h"

#include <filesystem>
#include <memory>

/// The program on its own data folder, preferences (sessions bound to and searched on
/// 127.0.0.1 only) and screen, so that the copies meet each other and nobody else. The
/// test writes the settings that tell its machines apart into `Data()`.
class LoopbackMachine {
public:
    LoopbackMachine()
    {
        std::filesystem::copy(std::filesystem::path(BRANNOCH_EXECUTABLE).parent_path() / "Resources",
                              program_.Program().parent_path() / "Resources",
                              std::filesystem::copy_options::recursive);
        ProgramCopy::WriteLoopbackPreferences(home_);
    }

    /// Starts the program with the preferences' folder as its user folder.
    ProgramOnScreen& Start()
    {
        running_ = ProgramCopy::StartInUserFolder(program_.Program(), screen_, home_);
        return *running_;
    }

    const std::filesystem::path& Data() const { return program_.DataFolder(); }

private:
    TempDataFolder folder_;
    TempDataFolder home_;
    TempDataFolder screen_;
    ProgramCopy program_{folder_};
    std::unique_ptr<ProgramOnScreen> running_;
};

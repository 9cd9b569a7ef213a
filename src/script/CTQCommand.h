/** @file CTQCommand.h One command of a database game event's option, as far as its window shows it. */
#pragma once

#include <string>
#include <utility>

/// A command of an option of a database game event. The event window only lists what
/// each command does, one line per command; what it changes is the game event's to run.
class CTQCommand {
public:
    explicit CTQCommand(std::string description) : description_(std::move(description)) {}

    /// The command's one-line description.
    const std::string& GetDescription() const { return description_; }

private:
    std::string description_;
};

/** @file CParseOption.h A named option of a scenario: a switch that conditional sections of data files consult. */
#pragma once

#include <cstdint>

class CScriptReader;

/// One option as a scenario descriptor declares it. The options page shows its text
/// and lets the player turn it on or off; the tokenizer asks for its status by tag.
struct CParseOption {
    char tag[256] = {};        ///< identifier, compared without regard to case
    char text[256] = {};       ///< what the options page shows for it
    std::uint32_t status = 0;  ///< 1 on, 0 off

    /// Copies at most 255 characters of the text into tag, always NUL-terminated.
    void SetTag(const char* value);
    /// Copies at most 255 characters of the text into text, always NUL-terminated.
    void SetText(const char* value);

    /// Fills the option from the statements of an option block whose opening brace
    /// the caller has taken, and takes the closing brace. Unknown keys are ignored.
    void Read(CScriptReader& reader);
};

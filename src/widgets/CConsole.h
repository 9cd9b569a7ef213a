/** @file CConsole.h The developer console: a pane of the last 200 lines over the top left of the screen, its input line and the interpreter of its commands. */
#pragma once

#include "core/CTQObj.h"

#include <array>
#include <cstdint>
#include <string>

class CFont;
class CTQEvent;

/// One console exists per running game; F12 opens and closes it. While open it takes
/// every key (the game-speed keys still act) and lets the mouse pass. Return runs the
/// typed line as a command; its answers, with the font's colour escapes, scroll up above
/// the input line. Other subsystems write traces into it through Print while a
/// `charevent` or `provevent` command runs.
class CConsole : public CTQObj {
public:
    /// The pane's height while shown, in pixels.
    static constexpr std::int32_t kPaneHeight = 300;
    /// Characters the input line takes.
    static constexpr std::int32_t kMaxInput = 100;
    /// Lines kept.
    static constexpr std::int32_t kMaxLines = 200;
    /// Bytes of a formatted line, its terminator included.
    static constexpr std::size_t kLineBytes = 1024;

    enum LineKind : std::uint32_t {
        kCommand = 0, ///< a typed line
        kOutput = 1,
    };

    CConsole();

    /// The toggle (77) opens or closes it and passes on; a closed console passes
    /// everything on; an open one takes every key (3) and passes the rest (0).
    int HandleEvent(CTQEvent* event) override;
    /// The pane, its lines, the input line and the blinking cursor on the screen image,
    /// while the pane is shown. 0.
    int Draw();
    /// Runs the input line as a command.
    void Execute();
    /// Adds the formatted text as an output line, cut to kLineBytes - 1 characters.
    void Output(const char* format, ...) __attribute__((format(printf, 2, 3)));
    /// As Output, but only while a `charevent` or `provevent` command runs.
    void Print(const char* format, ...) __attribute__((format(printf, 2, 3)));

    bool IsOpen() const { return open_ != 0; }
    std::int32_t GetHeight() const { return height_; }
    const std::string& GetInput() const { return input_; }
    std::int32_t GetLineCount() const { return lineCount_; }
    std::int32_t GetCommandCount() const { return commandCount_; }
    std::int32_t GetRecallCursor() const { return recallCursor_; }
    /// Line 0 is the newest; null past the lines in use.
    const std::string* GetLine(std::int32_t index) const;
    LineKind GetLineKind(std::int32_t index) const;

    /// The event test's answer for a daily chance p > 0: the chance and the days after
    /// which the event has happened with probability one half.
    static std::string ChanceLine(float p);

private:
    struct Line {
        LineKind kind = kOutput;
        std::string text;
    };

    void AddLine(LineKind kind, std::string text);
    /// The text as an output line, formatted as the text database's formats are.
    void OutputText(const char* text);
    /// The recall cursor's typed command into the input line.
    void Recall();
    void TypeKey(std::int32_t code);
    /// The console's blinking cursor, written straight into the screen's pixels.
    void DrawCursor(std::int32_t x);

    /// The commands of every game; false when the word names none of them.
    bool RunSessionCommand(const char* word);
    /// The commands of a single-player game; false when the word names none of them.
    bool RunCheatCommand(const char* word);
    /// Group commands that add or remove a country's player.
    void ChangeGroupMember(bool add);
    void TestEvent(bool forCharacter);
    void ReportCountry(const char* tag);
    void WriteAIPlans(const char* tag);
    void WriteStatistics();
    void WriteStates();
    void SwitchGodMode();

    std::uint32_t open_ = 0;
    std::int32_t height_ = 0;
    std::string input_;
    std::uint32_t blinkCounter_ = 0;
    CFont* font_ = nullptr;
    std::uint32_t trace_ = 0;
    std::array<Line, kMaxLines> lines_{};
    std::int32_t lineCount_ = 0;
    std::int32_t commandCount_ = 0;
    std::int32_t recallCursor_ = 0;
};

/// The running game's console; null while none exists.
CConsole* GetConsole();
/// Makes the closed, empty console of a new game in place of the last. A console that
/// is still running a command (a `load`) lives on until that command returns.
void CreateConsole();
/// Deletes the console.
void DeleteConsole();
/// Lets each game make its console and hands the console F12 and the input first.
void InstallConsole();
/// Takes both hooks away and deletes the console.
void RemoveConsole();

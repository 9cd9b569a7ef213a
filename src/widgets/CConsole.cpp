/** @file CConsole.cpp The console's keys, lines, drawing and the one console of the game. */
#include "widgets/CConsole.h"

#include "data/FormatText.h"
#include "drawing/CImage.h"
#include "drawing/CVideo.h"
#include "events/CTQInputEvent.h"
#include "events/EventTypes.h"
#include "game/GameHooks.h"
#include "graphics/CFont.h"
#include "graphics/CFontDB.h"
#include "widgets/CInput.h"
#include "widgets/KeyCodes.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

// Keeps a scrollback of typed commands and their answers, edits the input line from key events and
// draws both over the screen. Keys reach HandleEvent through the hook set by InstallConsole;
// Return passes the line to Execute, whose answers come back through AddLine as the newest lines.
// A command may replace the console that is running it, so the old one is parked in g_retired and
// freed after its event handler has returned.
constexpr const char* kFontFile = "gfx\\fonts\\proforma12.bmp";
constexpr std::int32_t kUp = 1;
constexpr std::int32_t kDown = 2;
constexpr std::int32_t kBackspace = 8;
/// The characters besides letters and digits that a command may hold.
constexpr const char* kTypedMarks = " ()*+,-./";
constexpr std::uint16_t kWhite = 0xFFFF;
/// Magenta in RGB565, written unchanged whatever the display's format.
constexpr std::uint16_t kCursorColour = 0xF81F;
constexpr std::int32_t kCursorSize = 8;
/// The cursor shows while this bit of the frame count is set: four frames on, four off.
constexpr std::uint32_t kBlinkBit = 4;

std::unique_ptr<CConsole> g_console;
/// A console that a command replaced (a `load`) while it still ran that command.
std::unique_ptr<CConsole> g_retired;
/// The console whose command is running; it must outlive the command.
const CConsole* g_running = nullptr;

void ReleaseRetired()
{
    // While the parked console is still running its command it is kept; a later call frees it.
    if (g_retired != nullptr && g_retired.get() != g_running) {
        g_retired.reset();
    }
}

/// Formats into the console's line buffer: a longer line is cut, never overrun.
std::string FormatLine(const char* format, std::va_list arguments)
{
    std::array<char, CConsole::kLineBytes> buffer{};
    std::vsnprintf(buffer.data(), buffer.size(), format, arguments);
    return std::string(buffer.data());
}

} // namespace

CConsole::CConsole()
{
    font_ = CFontDB::GetFont(GetFontDatabase(), kFontFile);
}

const std::string* CConsole::GetLine(std::int32_t index) const
{
    return index >= 0 && index < lineCount_ ? &lines_[static_cast<std::size_t>(index)].text : nullptr;
}

CConsole::LineKind CConsole::GetLineKind(std::int32_t index) const
{
    return index >= 0 && index < lineCount_ ? lines_[static_cast<std::size_t>(index)].kind : kOutput;
}

void CConsole::AddLine(LineKind kind, std::string text)
{
    // When the store is full the oldest line falls out. If that was a typed command the count
    // drops with it, so that recall never looks for a command no longer kept.
    if (lineCount_ < kMaxLines) {
        ++lineCount_;
    } else if (lines_[kMaxLines - 1].kind == kCommand) {
        --commandCount_;
    }
    std::move_backward(lines_.begin(), lines_.begin() + lineCount_ - 1, lines_.begin() + lineCount_);
    lines_[0] = Line{kind, std::move(text)};
}

void CConsole::Output(const char* format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    std::string line = FormatLine(format, arguments);
    va_end(arguments);
    AddLine(kOutput, std::move(line));
}

void CConsole::Print(const char* format, ...)
{
    if (trace_ != 1) {
        return;
    }
    std::va_list arguments;
    va_start(arguments, format);
    std::string line = FormatLine(format, arguments);
    va_end(arguments);
    AddLine(kOutput, std::move(line));
}

void CConsole::OutputText(const char* text)
{
    std::string line = FormatText(text);
    line.resize(std::min(line.size(), kLineBytes - 1));
    AddLine(kOutput, std::move(line));
}

std::string CConsole::ChanceLine(float p)
{
    // Solves (1 - p)^days = 0.5. A chance of 0.01 gives about 68.97 days, 0.5 gives 1. At p = 0
    // the divisor would be log 1, which is zero, hence the need for p > 0.
    const float remaining = 1.0F - p;
    const double days = std::log(0.5) / std::log(static_cast<double>(remaining));
    return FormatLiteral("\n dayly chance = %.5f\n mtth = %.2f days\n ", static_cast<double>(p), days);
}

int CConsole::HandleEvent(CTQEvent* event)
{
    if (event == nullptr) {
        return 0;
    }
    if (event->GetType() == CTQEVT_TOGGLE_CONSOLE) {
        // Set on closing as well as on opening; after closing, the next event that is not a toggle
        // brings the height to 0.
        height_ = kPaneHeight;
        open_ ^= 1U;
        return 0;
    }
    if (open_ == 0) {
        height_ = 0;
        return 0;
    }
    // Keys act on release; other events pass on with 0.
    if (event->GetType() != CTQEVT_KEYUP) {
        return 0;
    }
    const std::int32_t code = CTQInputEvent(*event).Get(CTQInputEventData::code);
    switch (code) {
    case kUp:
        // The cursor counts commands back from the newest, 1 being the latest and 0 none recalled.
        // Up stops at the oldest kept, Down at 1.
        if (commandCount_ >= 1 && commandCount_ > recallCursor_) {
            ++recallCursor_;
            Recall();
        }
        break;
    case kDown:
        if (recallCursor_ >= 2) {
            --recallCursor_;
            Recall();
        }
        break;
    case kBackspace:
        if (!input_.empty()) {
            input_.pop_back();
        }
        break;
    case kReturnKey:
        // Execute reads input_, so clearing comes after it. The members are still valid here even
        // if the command replaced this console, since ReleaseRetired runs later.
        Execute();
        input_.clear();
        recallCursor_ = 0;
        break;
    default:
        TypeKey(code);
        break;
    }
    return 3;
}

void CConsole::Recall()
{
    std::int32_t seen = 0;
    for (std::int32_t i = 0; i < lineCount_; ++i) {
        const Line& line = lines_[static_cast<std::size_t>(i)];
        // Output lines do not advance the count, because the kind is tested first.
        if (line.kind == kCommand && ++seen == recallCursor_) {
            input_ = line.text.substr(0, kMaxInput);
            return;
        }
    }
}

void CConsole::TypeKey(std::int32_t code)
{
    if (static_cast<std::int32_t>(input_.size()) >= kMaxInput) {
        return;
    }
    // The key code is read as the character it ends in, as the game's keys are typed.
    const auto character = static_cast<signed char>(code);
    // Code 321 ends in 65 and types an A; one ending in 128 or more turns negative and is dropped.
    // Zero must go too, as strchr would find it at the terminator of kTypedMarks.
    if (character <= 0) {
        return;
    }
    if (std::isalnum(static_cast<unsigned char>(character)) != 0 || std::strchr(kTypedMarks, character) != nullptr) {
        input_.push_back(character);
    }
}

int CConsole::Draw()
{
    if (height_ != kPaneHeight) {
        return 0;
    }
    CImage* screen = CVideo::GetDrawingImage();
    if (screen == nullptr || font_ == nullptr) {
        return 0;
    }
    screen->DarkenRect(Windows::RECT{0, 0, screen->GetWidth() / 2, kPaneHeight});
    const std::int32_t lineHeight = font_->GetLineHeight();
    const std::string prompt = "%070" + input_;
    const std::int32_t end = font_->DrawText(prompt.c_str(), 0, kPaneHeight - lineHeight, screen, kWhite, nullptr);
    for (std::int32_t i = 0; i < lineCount_; ++i) {
        const std::int32_t y = kPaneHeight - (i + 2) * lineHeight;
        if (y <= 0) {
            break;
        }
        font_->DrawText(lines_[static_cast<std::size_t>(i)].text.c_str(), 0, y, screen, kWhite, nullptr);
    }
    ++blinkCounter_;
    if ((blinkCounter_ & kBlinkBit) != 0) {
        DrawCursor(end);
    }
    return 0;
}

void CConsole::DrawCursor(std::int32_t x)
{
    CImage* screen = CVideo::GetDrawingImage();
    // The cursor is cut at the screen's sides because the pixels are written directly, with no
    // clipping by the image.
    const std::int32_t left = std::max(x, 0);
    const std::int32_t right = std::min(x + kCursorSize, screen->GetWidth());
    const std::int32_t top = kPaneHeight - kCursorSize;
    if (left >= right || screen->GetHeight() < kPaneHeight) {
        return;
    }
    for (std::int32_t y = top; y < kPaneHeight; ++y) {
        std::uint8_t* row = screen->LockAt(left, y);
        if (row == nullptr) {
            return;
        }
        for (std::int32_t column = 0; column < right - left; ++column) {
            std::memcpy(row + column * 2, &kCursorColour, sizeof(kCursorColour));
        }
    }
    screen->Unlock();
}

CConsole* GetConsole()
{
    return g_console.get();
}

void CreateConsole()
{
    // Replacing the pointer below would otherwise destroy the console whose Execute is still on
    // the call stack.
    if (g_console != nullptr && g_console.get() == g_running) {
        g_retired = std::move(g_console);
    }
    g_console = std::make_unique<CConsole>();
}

void DeleteConsole()
{
    g_console.reset();
    ReleaseRetired();
}

void InstallConsole()
{
    GetGameHooks().createConsole = CreateConsole;
    CInput::SetConsoleHook([](CTQEvent* event) {
        CConsole* console = GetConsole();
        const int answer = console != nullptr ? console->HandleEvent(event) : 0;
        // Done after the handler has returned, when nothing uses the replaced console any more.
        ReleaseRetired();
        return answer;
    });
}

void RemoveConsole()
{
    // The hooks go first, so that no event or new game can reach the console being deleted.
    CInput::SetConsoleHook(nullptr);
    GetGameHooks().createConsole = nullptr;
    DeleteConsole();
}

void CConsole::Execute()
{
    // The previous runner is kept and put back at the end, so a nested Execute leaves the outer
    // command marked as running.
    const CConsole* outer = g_running;
    g_running = this;
    // Stored before the command runs, so its answers are newer and appear below it.
    AddLine(kCommand, input_);
    ++commandCount_;
    std::array<char, kMaxInput + 4> word{};
    // Session commands are tried first, cheats after them. The word takes at most 103 characters
    // plus the terminator, more than the input line can hold. A blank line yields no word and just
    // adds an empty line.
    if (std::sscanf(input_.c_str(), "%103s", word.data()) == 1 && !RunSessionCommand(word.data()) &&
        !RunCheatCommand(word.data())) {
        Output("%%007?unknown %%006command %%005error\n");
        Output("\n");
    } else if (word[0] == '\0') {
        Output("\n");
    }
    g_running = outer;
}

/** @file CHints.cpp The hints window: stepping through the hint texts, the full-screen help, the check box kept in the settings. */
#include "widgets/CHints.h"

#include "core/CConfig.h"
#include "data/CNewText.h"
#include "data/FormatText.h"
#include "drawing/CImage.h"
#include "drawing/CVideo.h"
#include "events/CTQEvent.h"
#include "events/EventTypes.h"
#include "graphics/CFont.h"
#include "graphics/CFontDB.h"
#include "graphics/CSprite.h"
#include "widgets/CInterface.h"
#include "widgets/CNewListBox.h"
#include "widgets/CTQGenericButton.h"
#include "widgets/HelpPicture.h"
#include "widgets/KeyCodes.h"

#include <cstring>
#include <string>

namespace {

// Shows one numbered hint at a time and handles the window's buttons and its full-screen help
// picture. StepForward and StepBack work out a number from the cursor in the settings and the
// direction of the last step; Show records the new cursor and direction together, since the next
// step needs both to agree. HandleEvent and Draw each place the same buttons before using them, in
// different coordinates. The open flag, the help flag and the help picture are globals, set up by
// the constructor and cleared by the destructor.
constexpr std::int32_t kFrameKind = 16;
constexpr std::int32_t kNoHotkey = -1;
constexpr std::int32_t kWideButton = 100;
constexpr std::int32_t kFitCaption = 0;
constexpr std::int32_t kTextWidth = 296;
constexpr std::int32_t kTextHeight = 94;

/// Offsets from the window's top-left corner.
constexpr CPoint kPictureAt{16, 16};
constexpr CPoint kNextAt{588, 472};
constexpr CPoint kPreviousAt{496, 472};
constexpr CPoint kMoreAt{228, 546};
constexpr CPoint kCloseAt{348, 546};
constexpr CPoint kCheckBoxAt{16, 536};
constexpr CPoint kTextAt{344, 386};
constexpr CPoint kHeaderAt{344, 368};
constexpr CPoint kLabelAt{40, 536};

/// One set for the whole program: the window's flags and the help picture.
bool g_open = false;
bool g_helpShown = false;
std::unique_ptr<CSprite> g_help;

CFont* Font(const char* file)
{
    return CFontDB::GetFont(GetFontDatabase(), file);
}

/// The database answers a missing key with its own text; an empty text is no hint either.
bool IsHint(const char* text)
{
    return text != nullptr && text[0] != '\0' && std::strcmp(text, CNewText::kUnknownString) != 0;
}

const char* HintText(std::int32_t number)
{
    // The formatted key is a temporary that lives until the lookup has returned. Number 7 looks up
    // "HINT_7".
    return LookupText(FormatLiteral("HINT_%d", number).c_str());
}

/// Settings word 317; without settings the walk starts at hint 1 every time.
std::int32_t Cursor()
{
    const CConfig* config = GetConfig();
    return config != nullptr ? config->GetBlock().GetNextHint() : 1;
}

void StoreCursor(std::int32_t cursor)
{
    if (CConfig* config = GetConfig()) {
        config->GetBlock().SetNextHint(cursor);
    }
}

void Place(CSprite& sprite, std::int32_t x, std::int32_t y, CImage* surface)
{
    sprite.SetSurface(surface);
    sprite.SetPosition(x, y);
}

} // namespace

void CHints::Open()
{
    // One at a time: the windows share one help picture.
    if (GetInterface() != nullptr && !g_open) {
        // The window enters the interface's list, which owns it from then on.
        new CHints;
    }
}

CHints::CHints()
{
    CPoint place = kPosition;
    Create(&place, kWidth, kHeight, kFrameKind);
    showHints_ = std::make_unique<CTQBtn>(kCheckBoxFile, 0, kNoHotkey);
    showHints_->SetAutoRelease(false);
    CFont* font = Font(kFontFile);
    close_ = std::make_unique<CTQGenericButton>(LookupText("HINT_BTN_CLOSE"), font, kWideButton);
    close_->SetHotkey(kReturnKey);
    more_ = std::make_unique<CTQGenericButton>(LookupText("HINT_BTN_MORE"), font, kWideButton);
    next_ = std::make_unique<CTQGenericButton>(LookupText("HINT_BTN_NEXT"), font, kFitCaption);
    previous_ = std::make_unique<CTQGenericButton>(LookupText("HINT_BTN_PREVIOUS"), font, kFitCaption);
    // From here on the button's down state stands for the setting, until the destructor writes it
    // back.
    if (const CConfig* config = GetConfig(); config != nullptr && config->GetBlock().GetShowHints() != 0) {
        showHints_->SetDown();
    }
    // StepForward then adds nothing to the cursor, so a stored 5 opens hint 5. With forward_ at
    // its initial 0 it would open hint 7.
    forward_ = 1;
    StepForward();
    picture_ = std::make_unique<CSprite>(kPictureFile);
    g_help = std::make_unique<CSprite>(kHelpFile);
    g_open = true;
    g_helpShown = false;
    // The query captures nothing and reads the globals, so it holds no pointer to this window. It
    // answers null while the help is hidden.
    SetHelpPictureQuery([] { return g_helpShown ? g_help.get() : nullptr; });
    if (CInterface* face = GetInterface()) {
        // The window is handed over last, when the controls and pictures its methods use exist.
        face->AddWindow(this);
    }
}

CHints::~CHints()
{
    g_open = false;
    g_helpShown = false;
    // The query is taken away before the picture it hands out is destroyed.
    SetHelpPictureQuery({});
    if (CConfig* config = GetConfig()) {
        // The members still exist in the destructor's body. Show has already stored the cursor, so
        // the check box is what is left to put into the settings before the file is written.
        config->GetBlock().SetShowHints(showHints_->IsDown() ? 1 : 0);
        config->WriteConfigFile();
    }
    g_help.reset();
}

bool CHints::IsOpen()
{
    return g_open;
}

bool CHints::IsHelpShown()
{
    return g_helpShown;
}

void CHints::NewHintText()
{
    // Show adds its text with AddText, so a new box is what keeps the previous hint's lines out.
    hintText_ = std::make_unique<CNewListBox>(kTextWidth, kTextHeight, 0, 0);
    hintText_->SetColour(CVideo::MakeColor(255, 255, 255));
}

// Both callers run NewHintText first. The cursor they pass is where another step the same way
// would begin: number + 1 going forward, number - 1 going back.
void CHints::Show(std::int32_t number, const char* text, std::int32_t cursor, bool forward)
{
    hintNumber_ = number;
    StoreCursor(cursor);
    forward_ = forward ? 1 : 0;
    hintText_->AddText(text);
}

// With hint 5 shown after a step forward the cursor is 6, and 6 + 0 shows hint 6; after a step
// back it is 4, and 4 + 2 shows hint 6 as well.
void CHints::StepForward()
{
    NewHintText();
    // After a step back the cursor stands below the hint shown.
    std::int32_t number = Cursor() + (forward_ != 0 ? 0 : 2);
    const char* text = HintText(number);
    if (!IsHint(text)) {
        // The first number without a text ends the walk, and hint 1 is taken without a further
        // check.
        number = 1;
        text = HintText(number);
    }
    Show(number, text, number + 1, true);
}

// Hint 5 reached by a step forward leaves the cursor at 6, and 6 - 2 = 4; reached by a step back
// it leaves 4, which is used as it is.
void CHints::StepBack()
{
    NewHintText();
    // After a step forward the cursor stands above the hint shown.
    std::int32_t number = Cursor() - (forward_ != 0 ? 2 : 0);
    // From hint 1 both cases arrive at 0: 2 - 2 after a step forward, 0 - 0 after a step back. The
    // search then begins at 100 and goes down over the numbers without a text.
    if (number < 1) {
        number = kHighestHint;
    }
    // Without any hint text the search would go on below 1 for ever: it stops there.
    while (number > 1 && !IsHint(HintText(number))) {
        --number;
    }
    Show(number, HintText(number), number - 1, false);
}

void CHints::PlaceControls(std::int32_t x, std::int32_t y, CImage* surface)
{
    Place(*next_, x + kNextAt.x, y + kNextAt.y, surface);
    Place(*previous_, x + kPreviousAt.x, y + kPreviousAt.y, surface);
    Place(*more_, x + kMoreAt.x, y + kMoreAt.y, surface);
    Place(*close_, x + kCloseAt.x, y + kCloseAt.y, surface);
    Place(*showHints_, x + kCheckBoxAt.x, y + kCheckBoxAt.y, surface);
}

int CHints::HandleHelpInput(std::uint32_t type)
{
    switch (type) {
    // The press is taken but leaves the help up, and the release closes it, so neither half of the
    // click gets to the buttons behind.
    case CTQEVT_MOUSELBDOWN:
        return kTaken;
    case CTQEVT_MOUSELBUP:
    case CTQEVT_MOUSELBDOUBLECLICK:
    case CTQEVT_KEYUP:
        g_helpShown = false;
        return kTaken;
    default:
        return kNotTaken;
    }
}

int CHints::HandleEvent(CTQEvent* event)
{
    if (event == nullptr) {
        return kNotTaken;
    }
    if (g_helpShown) {
        return HandleHelpInput(event->GetType());
    }
    // Draw leaves the buttons at their bare offsets, so they are moved to the window's place
    // before they see the event. In a window at 176, 60 the next button goes to 764, 532.
    PlaceControls(GetX(), GetY(), GetSurface());
    int answer = next_->HandleEvent(event);
    if (next_->WasReleased()) {
        StepForward();
        return answer;
    }
    answer = previous_->HandleEvent(event);
    if (previous_->WasReleased()) {
        StepBack();
        return answer;
    }
    close_->HandleEvent(event);
    if (close_->WasReleased()) {
        // This answer has the window list delete the window, so the event goes no further.
        return kTakenDelete;
    }
    answer = showHints_->HandleEvent(event);
    if (answer != kNotTaken && showHints_->WasReleased()) {
        return answer;
    }
    more_->HandleEvent(event);
    if (more_->WasReleased()) {
        // There is no return here: the event goes on to the base class, whose answer counts. From
        // the next event on HandleHelpInput takes over.
        g_helpShown = true;
    }
    return CWindow::HandleEvent(event);
}

int CHints::Draw(std::int32_t pass)
{
    DrawFrame();
    if (g_helpShown) {
        // The help is drawn at the corner of the drawing image, not on the window's surface, and
        // the early return leaves out the controls and CWindow::Draw.
        Place(*g_help, 0, 0, CVideo::GetDrawingImage());
        g_help->Draw(pass);
        return 0;
    }
    CImage* surface = GetSurface();
    Place(*picture_, kPictureAt.x, kPictureAt.y, surface);
    picture_->Draw(pass);
    // On the surface the offsets alone are the positions, whatever the window's place.
    PlaceControls(0, 0, surface);
    next_->Draw(pass);
    previous_->Draw(pass);
    more_->Draw(pass);
    close_->Draw(pass);
    showHints_->Draw(pass);
    hintText_->SetSurface(surface);
    hintText_->SetPosition(kTextAt.x, kTextAt.y);
    hintText_->Draw(pass);
    const std::uint16_t colour = CVideo::MakeColor(240, 220, 176);
    // Without its font the header is left out and the rest is still drawn.
    if (CFont* header = Font(kHeaderFontFile)) {
        const std::string text = FormatText(LookupText("HINT_HEADER"), hintNumber_);
        header->DrawText(text.c_str(), kHeaderAt.x, kHeaderAt.y, surface, colour, nullptr);
    }
    if (CFont* font = Font(kFontFile)) {
        font->DrawText(LookupText("HINT_SHOWHINTS"), kLabelAt.x, kLabelAt.y, surface, colour, nullptr);
    }
    return CWindow::Draw(pass);
}

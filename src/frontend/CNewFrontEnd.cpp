/** @file CNewFrontEnd.cpp The controller's page switches: forward, back, out to a game, and the pages built by id. */
#include "frontend/CNewFrontEnd.h"

#include "core/CConfig.h"
#include "core/GameState.h"
#include "data/CNewText.h"
#include "data/CopyText.h"
#include "data/FatalError.h"
#include "frontend/CFrontEndPageBase.h"
#include "platform/win32/Clock.h"
#include "widgets/CMessageBox.h"

namespace {

constexpr const char* kFrontEndBackground = "GFX\\interface\\frontend\\bg_frontend.bmp";
constexpr const char* kLobbyBackground = "GFX/interface/frontend/bg_tarnlink.bmp";

/// The background the controller hands each page id; null where the page chooses its
/// own. The lobby is built apart, and the ids missing here lead to no page.
struct SPageRow {
    std::int32_t id;
    const char* background;
};

constexpr SPageRow kPages[] = {
    {0, nullptr},
    {1, "GFX\\interface\\frontend\\bg_tutorial.bmp"},
    {2, kFrontEndBackground},
    {3, nullptr},
    {4, nullptr},
    {5, nullptr},
    {6, kFrontEndBackground},
    {7, kFrontEndBackground},
    {8, "GFX\\interface\\frontend\\bg_winner.bmp"},
    {9, "GFX\\interface\\frontend\\bg_loser.bmp"},
    {12, nullptr},
};

const SPageRow* FindPage(std::int32_t id)
{
    for (const SPageRow& row : kPages) {
        if (row.id == id) {
            return &row;
        }
    }
    return nullptr;
}

void WriteSettings()
{
    if (CConfig* config = GetConfig()) {
        config->WriteConfigFile();
    }
}

} // namespace

CNewFrontEnd::CNewFrontEnd() = default;

CNewFrontEnd::~CNewFrontEnd() = default;

int CNewFrontEnd::HandleEvent(CTQEvent* event)
{
    if (page_ == nullptr) {
        return 0;
    }
    const int answer = page_->HandleEvent(event);
    if (answer != kTakenDelete) {
        return answer;
    }
    if (page_->GetPageId() == kConnectionPage) {
        if (CConfig* config = GetConfig()) {
            config->SetConfigPlayerName(page_->GetPlayerName());
        }
        WriteSettings();
    }
    if (!page_->IsForward()) {
        DeletePage();
        SetPage(Pop());
        WriteSettings();
        return kTaken;
    }
    if (page_->GetNextPage() == kStartGame) {
        CopyText(resultName_.data(), resultName_.size(), page_->GetResultName());
        stackCount_ = 0;
        DeletePage();
        WriteSettings();
        return kTaken;
    }
    Push(page_->GetPageId());
    const std::int32_t next = page_->GetNextPage();
    DeletePage();
    SetPage(next);
    return kTaken;
}

int CNewFrontEnd::Draw(std::int32_t pass)
{
    if (page_ != nullptr) {
        page_->Draw(pass);
    }
    return 0;
}

void CNewFrontEnd::SetPage(std::int32_t id)
{
    if (id == kLobbyPage) {
        BuildLobby();
        return;
    }
    if (FindPage(id) == nullptr) {
        return;
    }
    if (id == kMainPage) {
        stackCount_ = 0;
    }
    if (id == kSinglePlayerPage || id == kHostPage) {
        SeedFromLocalTime();
    }
    Build(id, FindPage(id)->background, nullptr);
}

void CNewFrontEnd::SetPageWithOwner(std::int32_t id, CFrontEndPageBase* owner)
{
    if (id != kClientPage && id != kHostPage) {
        return;
    }
    if (id == kHostPage) {
        SeedFromLocalTime();
    }
    Build(id, kFrontEndBackground, owner);
}

void CNewFrontEnd::ClosePage()
{
    DeletePage();
}

void CNewFrontEnd::SetResultName(const char* name)
{
    CopyText(resultName_.data(), resultName_.size(), name);
}

void CNewFrontEnd::Build(std::int32_t id, const char* background, CFrontEndPageBase* owner)
{
    std::unique_ptr<CFrontEndPageBase> page = factory_ ? factory_(id, background, owner) : nullptr;
    if (page == nullptr) {
        // A page the menus cannot build leaves everything as it was: an active flag
        // without a page would hold the game in a front end that shows nothing.
        return;
    }
    if (owner != nullptr && owner == page_.get()) {
        // The page on screen lives on as the new page's owner, which ends it.
        static_cast<void>(page_.release());
    }
    page_ = std::move(page);
    SetActive(true);
}

void CNewFrontEnd::BuildLobby()
{
    try {
        Build(kLobbyPage, kLobbyBackground, nullptr);
    } catch (const CFatalDataError&) {
        // Without its name server the lobby cannot open; the player is told and stays
        // in the menus, with the way back he had.
        new CMessageBox(LookupText("QL_NO_NAME_SERVER"), LookupText("QL_NAME"), CMessageBox::kLongSeconds);
        Build(kMainPage, FindPage(kMainPage)->background, nullptr);
    }
}

void CNewFrontEnd::SetActive(bool active)
{
    active_ = active ? 1 : 0;
    SetFrontEndActive(active);
}

void CNewFrontEnd::DeletePage()
{
    SetActive(false);
    page_.reset();
}

void CNewFrontEnd::Push(std::int32_t id)
{
    if (static_cast<std::size_t>(stackCount_) < backStack_.size()) {
        backStack_[static_cast<std::size_t>(stackCount_)] = id;
        ++stackCount_;
    }
}

std::int32_t CNewFrontEnd::Pop()
{
    if (stackCount_ == 0) {
        return kMainPage;
    }
    --stackCount_;
    return backStack_[static_cast<std::size_t>(stackCount_)];
}

void CNewFrontEnd::SeedFromLocalTime()
{
    Windows::SYSTEMTIME now;
    Windows::GetLocalTime(&now);
    // The product of every field, wrapping: the seed only has to differ from game to game.
    const std::uint16_t fields[] = {now.wYear, now.wMonth, now.wDayOfWeek, now.wDay,
                                    now.wHour, now.wMinute, now.wSecond, now.wMilliseconds};
    std::uint32_t seed = 1;
    for (const std::uint16_t field : fields) {
        seed *= field;
    }
    gameSeed_ = seed;
}

CNewFrontEnd& GetFrontEnd()
{
    static CNewFrontEnd frontEnd;
    return frontEnd;
}

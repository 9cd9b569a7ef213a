/** @file CNewFrontEnd.h The front end's controller: the one current page, the pages by id, the way back and the game a page chose. */
#pragma once

#include "graphics/CDrawable.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class CFrontEndPageBase;

/// Owns the page on screen, builds pages by id, hands them the events and, when a page
/// is done, goes forward to its next page, back to the page before it, or out of the
/// front end with the name of the game to load. The old page is always destroyed before
/// the next one is built, so a page's destructor runs before its successor's constructor.
class CNewFrontEnd : public CDrawable {
public:
    /// Page ids; kStartGame only ever occurs as a next page.
    static constexpr std::int32_t kMainPage = 0;
    static constexpr std::int32_t kTutorialPage = 1;
    static constexpr std::int32_t kSinglePlayerPage = 2;
    static constexpr std::int32_t kConnectionPage = 3;
    static constexpr std::int32_t kLocalNetworkPage = 4;
    static constexpr std::int32_t kTcpIpPage = 5;
    static constexpr std::int32_t kClientPage = 6;
    static constexpr std::int32_t kHostPage = 7;
    static constexpr std::int32_t kWinnerPage = 8;
    static constexpr std::int32_t kLoserPage = 9;
    static constexpr std::int32_t kCreditsPage = 12;
    static constexpr std::int32_t kLobbyPage = 13;
    static constexpr std::int32_t kStartGame = 14;

    static constexpr std::size_t kBackStackSize = 10;
    static constexpr std::size_t kResultNameSize = 320;
    static constexpr std::uint32_t kInitialGameSeed = 4711;

    /// Builds the page of an id with its background (null: the page chooses its own) and,
    /// for the host and client pages the lobby opens, the page that lives on as its
    /// owner. Null for an id whose page it cannot build.
    using PageFactory =
        std::function<std::unique_ptr<CFrontEndPageBase>(std::int32_t id, const char* background,
                                                         CFrontEndPageBase* owner)>;

    /// No page, inactive, an empty back stack and the seed 4711.
    CNewFrontEnd();
    ~CNewFrontEnd() override;

    /// 0 without a page; the page's answer unless it is 1 (the page is done); 3 after
    /// the switch that a finished page asks for.
    int HandleEvent(CTQEvent* event) override;
    /// The current page's drawing; 0.
    int Draw(std::int32_t pass) override;

    /// Builds the page of the id and makes it current; the caller makes sure no page
    /// exists. Ids without a page (10, 11, 14 and up, negative) change nothing.
    void SetPage(std::int32_t id);
    /// The host (7) or client (6) page with the owner that opened it; the owner is not
    /// deleted, it lives on as the new page's. Other ids, or a page that cannot be built,
    /// change nothing.
    void SetPageWithOwner(std::int32_t id, CFrontEndPageBase* owner);
    /// Inactive and without a page: the shutdown's.
    void ClosePage();

    /// Where the pages come from; the pages install it.
    void SetPageFactory(PageFactory factory) { factory_ = std::move(factory); }

    CFrontEndPageBase* GetPage() const { return page_.get(); }
    bool IsActive() const { return active_ != 0; }
    std::int32_t GetStackCount() const { return stackCount_; }
    /// The id at a depth of the back stack, 0 the bottom.
    std::int32_t GetStackEntry(std::int32_t depth) const { return backStack_.at(static_cast<std::size_t>(depth)); }
    const char* GetResultName() const { return resultName_.data(); }
    /// The multiplayer pages name the game they start.
    void SetResultName(const char* name);
    std::uint32_t GetGameSeed() const { return gameSeed_; }
    void SetGameSeed(std::uint32_t seed) { gameSeed_ = seed; }

private:
    /// The page of the id from the factory, made current, and the front end active.
    void Build(std::int32_t id, const char* background, CFrontEndPageBase* owner);
    /// The lobby page, or, when its data fail it, a message and the main page.
    void BuildLobby();
    void SetActive(bool active);
    void DeletePage();
    /// Refused when full: the deepest chain of pages needs three ids.
    void Push(std::int32_t id);
    /// The top id, or the main page's when the stack is empty.
    std::int32_t Pop();
    void SeedFromLocalTime();

    std::unique_ptr<CFrontEndPageBase> page_;
    std::uint32_t active_ = 0;
    std::array<std::int32_t, kBackStackSize> backStack_{};
    std::int32_t stackCount_ = 0;
    std::array<char, kResultNameSize> resultName_{};
    std::uint32_t gameSeed_ = kInitialGameSeed;
    PageFactory factory_;
};

/// The process's front end: the menus of the program in a window.
CNewFrontEnd& GetFrontEnd();

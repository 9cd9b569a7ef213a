/** @file CCharacterWindow.h The character sheet: one character at a time, his family and feudal ties as rows of portraits that lead on, and BACK through those shown before. */
#pragma once

#include "core/CPoint.h"
#include "core/CRef.h"
#include "data/CList.h"
#include "data/CTQID.h"
#include "widgets/CTQGenericButton.h"
#include "widgets/CWindow.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class CBoxEntry;
class CCharacter;
class CCoatOfArms;
class COverlapBox;
class CSprite;
class CTQEvent;

/// The one character window of the program. It keeps the ids of the characters shown,
/// oldest first, the last being the one it shows; every portrait in it shows its
/// character here, and the coat of arms takes the map and the panel to his country.
/// While shown it stands in the interface's window list, which never owns it.
class CCharacterWindow : public CWindow {
public:
    /// Where every frame puts the window, whatever dragging did.
    static constexpr CPoint kPosition{260, 60};
    static constexpr std::int32_t kWidth = 512;
    /// Cut to whole frame tiles: 704.
    static constexpr std::int32_t kHeight = 716;
    static constexpr std::int32_t kShowSound = 29;

    /// The rows of portraits, in the order they are built, drawn and offered input.
    enum Box : std::uint8_t {
        kPortrait,
        kLiege,
        kSpouse,
        kMother,
        kFather,
        kVassals,
        kSiblings,
        kChildren,
        kSuccessors,
        kCourt,
        kClaims,
        kTraits,
        kBoxCount
    };

    /// The window, made on first use.
    static CCharacterWindow& GetInstance();
    /// The window when it has been made; null otherwise.
    static CCharacterWindow* FindInstance();
    /// Takes the window out of the interface's list and deletes it.
    static void DeleteInstance();
    /// Empties the history of the window, when it exists: the next opening starts at the
    /// local player's ruler. Its pictures of the last game's characters go with it.
    static void ClearIdList();

    CCharacterWindow();
    ~CCharacterWindow() override;
    CCharacterWindow(const CCharacterWindow&) = delete;
    CCharacterWindow& operator=(const CCharacterWindow&) = delete;

    /// Puts the window in front of the interface's others when hidden; the portrait's
    /// click sound in any case.
    void Show();
    /// Takes the window out of the interface's list when shown.
    void Hide();
    void Toggle();
    bool IsShown() const { return shown_; }

    /// Shows the character: his id joins the history unless it ends with him already.
    /// The two reserved characters are never shown, nor is nobody.
    void ShowCharacter(CCharacter* character);
    /// The character shown before, when there is one; rebuilt in any case.
    void GoBack();
    /// The character shown: none without a local player; with an empty history the
    /// player's ruler is shown first.
    CCharacter* GetCurrentCharacter();
    /// Every row and the coat of arms anew for the character shown.
    void Rebuild();

    int HandleEvent(CTQEvent* event) override;
    int Draw(std::int32_t pass) override;
    const char* GetTooltip(CPoint point) override;
    const char* GetDropDownText(CPoint point) override;

    /// The line under the name: his titles, else, for one alive at a court, his court
    /// position there; empty otherwise.
    static std::string GetTitleLine(CCharacter& character);

    const CList<CTQID>& GetHistory() const { return history_; }
    COverlapBox* GetBox(Box box) const { return boxes_[box].get(); }
    CCoatOfArms* GetCoatOfArms() const { return arms_.get(); }
    CTQGenericButton& GetBackButton() { return back_; }
    CTQGenericButton& GetCloseButton() { return close_; }

private:
    void DeleteBoxes();
    void MakeBox(Box box, std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height, CBoxEntry* entry,
                 std::int32_t zoom);
    void MakeBox(Box box, std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height,
                 const CList<CBoxEntry*>& entries, std::int32_t zoom);
    void DrawCharacter(CCharacter& character);
    /// BACK, CLOSE, the rows and the coat of arms, offered the event in window points.
    int HandleControls(CTQEvent* event);
    /// The map on the capital of his country and the panel on it, for a real country.
    void OnCoatOfArms(CCharacter& character);
    /// The rows a hover asks, in its order.
    using BoxOrder = std::array<Box, 12>;
    /// What a hover over the screen point finds: the character shown, the point in the
    /// window, and whether a row of the order holds the point, whose text is the answer.
    struct Hover {
        CCharacter* character;
        CPoint at;
        bool answered;
        const char* text;
    };
    Hover LookUp(CPoint point, const BoxOrder& order, const char* (COverlapBox::*text)(CPoint));

    CList<CTQID> history_;
    std::unique_ptr<CSprite> loyalty_;
    /// Never drawn: where the mouse finds the four attributes' explanations.
    std::unique_ptr<CSprite> martialArea_;
    std::unique_ptr<CSprite> stewardshipArea_;
    std::unique_ptr<CSprite> diplomacyArea_;
    std::unique_ptr<CSprite> intrigueArea_;
    std::array<std::unique_ptr<COverlapBox>, kBoxCount> boxes_;
    std::unique_ptr<CCoatOfArms> arms_;
    CTQGenericButton back_;
    CTQGenericButton close_;
    std::unique_ptr<CSprite> background_;
    std::unique_ptr<CSprite> prestigeIcon_;
    std::unique_ptr<CSprite> pietyIcon_;
    std::unique_ptr<CSprite> moneyIcon_;
    bool shown_ = false;
    /// While the window hands an event to its rows, a portrait clicked in them shows its
    /// character only once the row has finished with the event: a row is never deleted
    /// under its own feet.
    bool handling_ = false;
    bool rebuildWanted_ = false;
    std::string tooltip_; ///< the loyalty's tooltip handed out last
    std::string dropDown_; ///< the loyalty's long text handed out last
};

/// Turns the references into portrait entries in their order; one that names no
/// character gets none.
CList<CBoxEntry*> MakeCharacterBoxEntries(const CList<CRef<CCharacter>>& characters);

/// The character window serves the portraits' clicks and the game's emptying of its
/// history from now on.
void InstallCharacterWindow();
/// The portraits open nothing any more, and the window goes.
void RemoveCharacterWindow();

/** @file CCourtWindow.h The local player's court in the side panel: its adult courtiers, the one chosen shown in full, and the appointment of officers. */
#pragma once

#include "widgets/CCharacterListOwner.h"
#include "windows/CInformationWindow.h"

#include <cstdint>
#include <memory>

class CCharacter;
class CCharacterListBox;
class CCoatOfArms;
class CDropDown;
class COverlapBox;
class CTQGenericButton;
class CTQPlayer;

/// The list holds the living courtiers of 16 and over; the line last clicked stays the
/// chosen one. The drop-down offers the six positions of a court, and APPOINT gives the
/// chosen courtier the position it shows, where he may hold it.
class CCourtWindow : public CInformationWindow, public CCharacterListOwner {
public:
    explicit CCourtWindow(CTQPlayer& owner);
    ~CCourtWindow() override;

    void Refresh() override;
    /// The list anew from the court, its first line chosen without telling the window.
    void RebuildCourtList();
    /// The portrait, the arms and the traits of the chosen courtier anew.
    void ShowSelectedCharacter();
    /// A line was clicked: the drop-down shows his position.
    void OnSelectionChanged() override;

    int Draw(std::int32_t pass) override;
    int HandleEvent(CTQEvent* event) override;
    const char* GetTooltip(std::int32_t x, std::int32_t y) override;
    const char* GetDropDownText(std::int32_t x, std::int32_t y) override;

    CCharacterListBox& GetCourtList() const { return *courtList_; }
    CDropDown& GetPositions() const { return *positions_; }
    CTQGenericButton& GetAppointButton() const { return *appoint_; }
    std::int32_t GetShownPosition() const { return shownPosition_; }
    COverlapBox* GetPortraitBox() const { return portrait_.get(); }
    COverlapBox* GetTraitsBox() const { return traits_.get(); }
    CCoatOfArms* GetCoatOfArms() const { return arms_.get(); }

private:
    /// The character of the line clicked last; null for none.
    CCharacter* GetClickedCharacter() const;
    /// The chosen courtier in full, at the window's place.
    void DrawCharacter(CCharacter& character, std::int32_t x, std::int32_t y);
    /// The key of the score icon's text at the point, the short or the long one; null off the icons.
    const char* IconKey(std::int32_t x, std::int32_t y, bool longText) const;
    /// The drop-down, the list and the portrait offered the event in turn.
    int OfferToControls(CTQEvent* event);

    CTQPlayer& owner_;
    std::unique_ptr<CCharacterListBox> courtList_;
    std::unique_ptr<CDropDown> positions_;
    std::unique_ptr<CTQGenericButton> appoint_;
    /// The position of the chosen courtier as last seen or appointed; none before the
    /// first line is clicked.
    std::int32_t shownPosition_ = 0;
    std::unique_ptr<CSprite> background_;
    std::unique_ptr<CCoatOfArms> arms_;
    std::unique_ptr<CSprite> prestigeIcon_;
    std::unique_ptr<CSprite> pietyIcon_;
    std::unique_ptr<CSprite> moneyIcon_;
    std::unique_ptr<COverlapBox> traits_;
    std::unique_ptr<COverlapBox> portrait_;
    CCharacter* selected_ = nullptr;
};

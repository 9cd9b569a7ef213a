/** @file CAction.h The base of the action window's actions: name, icon, plate and the operations the window asks of each. */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

class CImage;
class CSprite;
class CTQEvent;

/// One order the local player can give through the action window about the viewed
/// country, which every action reads from the local player at each use. The window owns
/// one object of every action for the whole game. The texts the operations hand out
/// belong to the action and stay valid until its next text operation; callers copy them.
/// The base is listed but never available, and performs nothing.
class CAction {
public:
    /// The name is already looked up in the text database and stays the caller's; the
    /// icon and the plate are loaded from the two bitmaps.
    CAction(const char* name, const char* iconFile, const char* plateFile);
    virtual ~CAction();
    CAction(const CAction&) = delete;
    CAction& operator=(const CAction&) = delete;

    /// The label of the action's list entry.
    virtual const char* GetName() const;
    /// The player picked the action, or the window took a fresh look at the game.
    virtual void RebuildCandidates();
    /// The player picked another action while this one was current.
    virtual void OnDeselect();
    /// The action's panel from the window's origin: the icon at (x + 8, y + 36), the
    /// plate at (x, y + 348).
    virtual void Draw(std::int32_t x, std::int32_t y, CImage* surface);
    /// Input that neither the list nor the seal took while the action is current; 0:
    /// not consumed.
    virtual int HandleInput(CTQEvent* event);
    /// False keeps the seal disabled.
    virtual bool CanPerform();
    /// False greys the action's entry and makes it unselectable.
    virtual bool IsAvailable();
    /// The seal was clicked: posts the player's order.
    virtual void Perform();
    /// The tooltip for a point over the action's panel; null for none.
    virtual const char* GetCostText(std::int32_t x, std::int32_t y);
    /// The drop-down text for a point over the action's panel; null for none.
    virtual const char* GetDropDownText(std::int32_t x, std::int32_t y);
    /// The tooltip for a point over the action's list entry; null for none.
    virtual const char* GetTooltip(std::int32_t x, std::int32_t y);
    /// The window says its own seal texts: no action overrides it.
    virtual const char* GetSealTooltip();
    /// The drop-down text for the pointer over the seal; null for none.
    virtual const char* GetSealDropDownText();

    CSprite& GetIcon() const { return *icon_; }
    CSprite& GetPlate() const { return *plate_; }

protected:
    /// Keeps the text as the action's own and hands it out: the one place an action's
    /// built texts live, so each grows to whatever length it needs.
    const char* Keep(std::string text);

private:
    std::unique_ptr<CSprite> icon_;
    const char* name_;
    std::unique_ptr<CSprite> plate_;
    std::string text_; ///< the last text built and handed out
};

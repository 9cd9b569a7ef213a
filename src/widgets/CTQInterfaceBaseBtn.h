/** @file CTQInterfaceBaseBtn.h The base of the command buttons of the game screen read from "db\buttons.txt": a latching generic button with an overlay that tells its handler of each click. */
#pragma once

#include "data/CList.h"
#include "graphics/CSprite.h"
#include "widgets/CTQGenericButton.h"
#include "widgets/InterfaceButtonTable.h"

#include <cstdint>
#include <string>

class CButtonHandler;
class CScriptReader;

/// A button of the table, its look, shortcut, tooltips and radio group read from its
/// block of the file. It latches down when pressed; a completed click tells the handler
/// the button's id and then puts up the buttons of its up list, keeping itself down, or
/// puts itself up when it has none. The overlay is drawn over the button and moves with
/// it. While it exists it stands in the interface's button list, and while it holds the
/// slot of its id, in its table.
class CTQInterfaceBaseBtn : public CTQGenericButton {
public:
    /// Where a button waits that takes no input and is not seen.
    static constexpr std::int32_t kParked = -1000;
    /// Tooltip keys keep at most this many characters.
    static constexpr std::size_t kTooltipLength = 255;
    static constexpr const char* kCaptionFont = "gfx\\fonts\\proforma12.bmp";

    /// Parked, latching, without handler, listed in the interface's buttons.
    explicit CTQInterfaceBaseBtn(InterfaceButtonTable& table);
    /// Leaves its slot, if it still holds it, the display list and the interface's buttons.
    ~CTQInterfaceBaseBtn() override;

    /// Reads the block after its "{", up to and including the "}"; 0.
    int Read(CScriptReader& reader) override;
    /// The button, then its overlay.
    int Draw(std::int32_t pass) override;
    /// The overlay, then the button.
    void SetPosition(std::int32_t x, std::int32_t y) override;
    /// Tells the handler, notes the click for the tutorial and sets the radio group.
    void OnClick() override;
    /// Enabled unless a tutorial step locks the button: then it stays disabled.
    void Enable() override;

    virtual void SetHomePosition(std::int32_t x, std::int32_t y);
    /// Its `bitmap` names a caption's text key, not an overlay picture.
    virtual bool IsTextButton() const { return false; }
    /// Its `background` comes from the buildings' pictures.
    virtual bool UsesBuildingArt() const { return false; }

    /// Reads the names of an `up` list up to and including its "}".
    void ReadUpList(CScriptReader& reader);
    /// The button and its overlay at the home position.
    void ShowAtHome();
    void SetTooltipKeys(const char* upper, const char* lower);
    /// The tooltip lines' texts; empty without a key.
    const char* GetUpperTooltip() const;
    const char* GetLowerTooltip() const;

    void SetHandler(CButtonHandler* handler) { handler_ = handler; }
    CButtonHandler* GetHandler() const { return handler_; }
    const CList<int>& GetUpList() const { return upList_; }
    const CSprite& GetOverlay() const { return overlay_; }

protected:
    /// The handler, if any, told the button's id.
    void TellHandler();

private:
    void LoadBackground(const char* name);
    void LoadBitmap(const char* name);

    CButtonHandler* handler_ = nullptr; ///< not owned
    std::string upperTooltip_;
    std::string lowerTooltip_;
    std::int32_t homeX_ = kParked;
    std::int32_t homeY_ = kParked;
    CList<int> upList_;
    CSprite overlay_;
    InterfaceButtonTable* table_;
};

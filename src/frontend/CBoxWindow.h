/** @file CBoxWindow.h What the start, end and information boxes share: eight stacked text boxes, the arms in both top corners and one button at the foot. */
#pragma once

#include "widgets/CWindow.h"
#include "widgets/KeyCodes.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class CCoatOfArms;
class CNewListBox;
class CTQGenericButton;

/// The framed box 320 pixels wide that greets the player at a game's start, tells him
/// its end and shows him the ranking. Its text is split at ";" into eight text boxes,
/// drawn once into the box's picture between and under the arms of a country; its one
/// button, struck by Return too, closes it. The kinds choose the texts, the height and
/// the place in Build, and what the button does.
class CBoxWindow : public CWindow {
public:
    static constexpr std::int32_t kTextBoxCount = 8;
    static constexpr std::int32_t kWidth = 320;
    static constexpr std::int32_t kFrameKind = 16;
    /// The button's hot key.
    static constexpr const char* kPlainFont = "gfx\\fonts\\proforma12.bmp";
    static constexpr const char* kBoldFont = "gfx\\fonts\\proformaB12.bmp";
    static constexpr const char* kLargeFont = "gfx\\fonts\\Lafayette30.bmp";

    /// One text box's font (a file of the font database) and colour.
    struct TextStyle {
        const char* font;
        std::uint8_t red;
        std::uint8_t green;
        std::uint8_t blue;
    };
    using TextStyles = std::array<TextStyle, kTextBoxCount>;

    /// Takes the box off the interface's windows (nothing when it is not there).
    ~CBoxWindow() override;

    /// Part k of the text, up to the k-th ";", word-wrapped into text box k; the rest
    /// after the eighth part is dropped, an empty part adds nothing.
    void FillTextBoxes(const char* text);
    /// Builds the box (Build), then the button with the caption of the text key, fitted
    /// to it in the bold font, at the foot's centre 16 pixels above the lower edge.
    void AddButton(const char* key);
    /// The box's picture, its texts and arms, and its place on screen; it joins the
    /// interface's windows.
    virtual void Build() = 0;
    /// The country's arms at full size in both top corners of the picture.
    void ShowCoatOfArms(std::int32_t country);

    /// The button drawn into the picture, then the window.
    int Draw(std::int32_t pass) override;

    CNewListBox& GetTextBox(std::int32_t k) const { return *textBoxes_.at(static_cast<std::size_t>(k)); }
    CTQGenericButton* GetButton() const { return button_.get(); }
    CCoatOfArms* GetCoatOfArms() const { return coatOfArms_.get(); }
    std::int32_t GetOwner() const { return owner_; }

protected:
    /// The eight text boxes in the styles, 160 wide for the first five and 288 for the
    /// rest, each line centred; the arms to be those of the owner.
    CBoxWindow(std::int32_t owner, const TextStyles& styles);

    /// The sum over text boxes first..7 of their lines' height and a gap of 5.
    std::int32_t TextHeight(std::int32_t first) const;
    /// Creates the window at the screen point, framed, at least the height high (whole
    /// frame tiles), and shows the owner's arms on it.
    void CreateBox(CPoint position, std::int32_t height);
    /// The text boxes on the picture from y 17 down, the first five at x 80 and the
    /// rest at 16, each drawn once.
    void PlaceTextBoxes();
    /// The button into the picture at its place there; back on screen for the pointer.
    void DrawButton(std::int32_t pass);
    /// The event to the button: true when it took it and was clicked or struck.
    bool ButtonPressed(CTQEvent* event);
    /// The key's text used as a format with the game's date less one day.
    static std::string WithYesterday(const std::string& text);
    /// The texts of the keys "<prefix>_HEADER" and "<prefix>_1" .. "<prefix>_<last>".
    static std::array<std::string, 6> PrefixTexts(const char* prefix, std::int32_t last);

private:
    std::unique_ptr<CCoatOfArms> coatOfArms_;
    std::int32_t owner_;
    std::array<std::unique_ptr<CNewListBox>, kTextBoxCount> textBoxes_;
    std::unique_ptr<CTQGenericButton> button_;
};

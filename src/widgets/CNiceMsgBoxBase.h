/** @file CNiceMsgBoxBase.h The framed message box: eight stacked text areas, an optional picture and the country's arms in both top corners. */
#pragma once

#include "widgets/CWindow.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class CCoatOfArms;
class CNewListBox;

/// The base of the message boxes, the question box and the event windows. It is put on
/// the interface's windows as it is made and takes itself off as it goes; its
/// subclasses decide when it closes. The text is set first, then Build lays the box out
/// and the subclass adds its buttons in the bottom 47 pixels.
class CNiceMsgBoxBase : public CWindow {
public:
    static constexpr std::int32_t kAreaCount = 8;
    static constexpr std::int32_t kWidth = 320;
    static constexpr std::int32_t kFrameKind = 16;
    static constexpr std::int32_t kAreaHeight = 320;
    /// The arms' top-left corners on the box.
    static constexpr CPoint kLeftArms{6, 14};
    static constexpr CPoint kRightArms{248, 14};

    /// The eight areas in their fonts and colours, the box on the interface's windows.
    explicit CNiceMsgBoxBase(std::int32_t country);
    ~CNiceMsgBoxBase() override;

    /// The arms (a click centres the map on the country's capital), then the window.
    int HandleEvent(CTQEvent* event) override;

    /// Splits the text at ';' into at most seven fields, field i word-wrapped into area
    /// i; the seventh ';' ends the split and the rest is dropped.
    void SetText(const char* text);
    /// Area index becomes a new empty area of the width and height in the font (a file
    /// name of the font database) and colour (a 16-bit pixel).
    void SetArea(std::int32_t index, const char* font, std::uint16_t colour, std::int32_t width,
                 std::int32_t height = kAreaHeight);
    /// Every area anew and empty, of the width and height, in the font and colour it is
    /// made with.
    void ResetAreas(std::int32_t width, std::int32_t height);
    /// The font and colour of area index.
    void SetAreaStyle(std::int32_t index, const char* font, std::uint16_t colour);
    /// The picture shown above the areas (a copy of the name).
    void SetPicture(const char* file);
    /// The country whose arms the box shows, drawn anew on the box.
    void SetCountry(std::int32_t country);
    /// Sizes the box to the picture and the areas' entries, creates and frames it, draws
    /// the picture, the arms and the areas on it.
    virtual void Build();

    CNewListBox& GetArea(std::int32_t index) const { return *areas_.at(static_cast<std::size_t>(index)); }
    std::int32_t GetCountry() const { return country_; }
    const std::string& GetPicture() const { return picture_; }
    CCoatOfArms* GetArms() const { return arms_.get(); }

private:
    /// The arms placed at the corner offered the event; a click shows the country's capital.
    int HandleArmsAt(CTQEvent* event, CPoint corner);

    std::string picture_;
    std::unique_ptr<CCoatOfArms> arms_;
    std::int32_t country_ = -1;
    std::array<std::unique_ptr<CNewListBox>, kAreaCount> areas_;
};

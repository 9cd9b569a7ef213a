/** @file MakeFrontEndButton.cpp A labelled button of the menu pages. */
#include "frontend/MakeFrontEndButton.h"

#include "frontend/PaintButtonLabel.h"
#include "widgets/CTQBtn.h"

// Builds a button, gives it its own picture, paints the label into that and only then places it.
std::unique_ptr<CTQBtn> MakeFrontEndButton(const char* file, const char* key, std::int32_t hotkey, std::int32_t x,
                                           std::int32_t y, CFont* font)
{
    auto button = std::make_unique<CTQBtn>(file, 0, 0);
    button->SetHotkey(hotkey);
    // Must come before the painting, which would otherwise write into the picture shared by the
    // file's users.
    button->ReloadImage();
    PaintButtonLabel(key, *button, font);
    button->SetPosition(x, y);
    return button;
}

std::unique_ptr<CTQBtn> MakeCentredButton(const char* file, const char* key, std::int32_t hotkey, std::int32_t y)
{
    std::unique_ptr<CTQBtn> button = MakeFrontEndButton(file, key, hotkey, 0, y);
    // The width is known only once the button exists, hence x 0 first; a width of 200 gives 512 -
    // 100 = 412.
    button->SetPosition(CentredLeft(*button, 512), y);
    return button;
}

std::int32_t CentredLeft(const CTQBtn& button, std::int32_t x)
{
    return x - button.GetWidth() / 2;
}

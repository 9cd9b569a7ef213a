/** @file MakeFrontEndButton.cpp A front-end button: a four-frame picture of its own with its label painted in. */
#include "frontend/MakeFrontEndButton.h"

#include "frontend/PaintButtonLabel.h"
#include "widgets/CTQBtn.h"

std::unique_ptr<CTQBtn> MakeFrontEndButton(const char* file, const char* labelKey, std::int32_t x, std::int32_t y,
                                           std::int32_t keyCode)
{
    auto button = std::make_unique<CTQBtn>(file, 0, 0);
    button->SetHotkey(keyCode);
    button->ReloadImage();
    PaintButtonLabel(labelKey, *button, nullptr);
    button->SetPosition(x, y);
    return button;
}

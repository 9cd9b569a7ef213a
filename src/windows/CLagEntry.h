/** @file CLagEntry.h A row of the lag window: a silent player's name under a red mark. */
#pragma once

#include "widgets/CNewListBoxEntry.h"

#include <cstdint>
#include <string>

class CFont;

/// One silent player of the lag window's list.
class CLagEntry : public CNewListBoxEntry {
public:
    static constexpr std::int32_t kHeight = 32;
    static constexpr const char* kFontFile = "gfx\\fonts\\proforma12.bmp";
    static constexpr const char* kMarker = "!!!!!!";

    /// A copy of the name is kept.
    explicit CLagEntry(const char* name);

    /// The marker in red ending at x + 140, the name one line lower from x + 56.
    int Draw(std::int32_t pass) override;
    std::int32_t GetHeight() const override { return kHeight; }

    const std::string& GetPlayerName() const { return name_; }

private:
    CFont* font_;
    std::string name_;
};

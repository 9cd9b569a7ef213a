/** @file CFrontEndEntry.h A text row of the front-end lists: a file to choose, or the label of an option row, marked once chosen. */
#pragma once

#include "widgets/CNewListBoxEntry.h"

#include <cstdint>
#include <optional>
#include <string>

class CFont;

/// A row that shows its name, or a description in its place, and is marked chosen by a
/// click in its box. A file row also knows the file it stands for: its name shows only
/// the part before the first ".", but the game to load keeps the whole file name.
class CFrontEndEntry : public CNewListBoxEntry {
public:
    static constexpr std::int32_t kWidth = 218;
    /// The box reaches this far right of the text column, so that a click just past the
    /// name still picks the row.
    static constexpr std::int32_t kBoxMargin = 20;

    /// Copies of the name and the folder; no description, not chosen. The file is the
    /// name until SetFileName.
    CFrontEndEntry(CFont* font, const char* name, const char* folder, std::int32_t id);
    ~CFrontEndEntry() override;

    /// A left-button release in the row box marks the row chosen; 0 always, so the box
    /// goes on to its own handling of the click.
    int HandleEvent(CTQEvent* event) override;
    /// The description, else the name, shadowed, at the row's place: white once chosen,
    /// else yellow under the pointer, else the heading colour. 0.
    int Draw(std::int32_t pass) override;
    /// The font's line height, at least a pixel.
    std::int32_t GetHeight() const override;
    std::int32_t GetWidth() const override;
    /// Inside x .. x + width + 20 by y .. y + height, borders included.
    bool HitTest(std::int32_t x, std::int32_t y) const override;

    void SetDescription(const char* text);
    /// The file the row stands for, without its extension.
    void SetFileName(const char* file);
    /// The game path of the file: the folder and the file joined by a backslash.
    std::string GetPath() const;

    std::int32_t GetId() const { return id_; }
    CFont* GetFont() const { return font_; }
    bool IsChosen() const { return chosen_ != 0; }
    void SetChosen(bool chosen) { chosen_ = chosen ? 1 : 0; }
    const std::string& GetEntryName() const { return name_; }
    const std::optional<std::string>& GetDescription() const { return description_; }
    const std::string& GetFolder() const { return folder_; }

protected:
    /// Whether the event is a left-button release inside the row box.
    bool IsClickInBox(const CTQEvent* event) const;
    /// What the row shows in its state colour.
    void DrawLabel() const;

private:
    std::int32_t id_;
    CFont* font_;
    std::uint32_t chosen_ = 0;
    std::string name_;
    std::optional<std::string> description_;
    std::string folder_;
    std::string file_;
};

/** @file CFileDialog.h The dialog that asks for the name of a file in one folder: a list of the folder's files, a name field, OK and CANCEL. */
#pragma once

#include "graphics/CDrawable.h"

#include <cstdint>
#include <memory>
#include <string>

class CEditBox;
class CNewListBox;
class CSprite;
class CTQBtn;
class CTQEvent;

/// Drawn by its owner over the owner's background and handed every event by it. It
/// lists the folder's sub-folders and its files of one extension; a file row clicked
/// puts its name into the field, OK or Return confirm the name in the field. The
/// dialog always stays in its folder: neither the folder rows nor the field can lead
/// out of it, for the field refuses the marks of a path.
class CFileDialog : public CDrawable {
public:
    static constexpr const char* kButtonFile = "gfx/interface/btn_saveload.bmp";
    static constexpr const char* kFont = "gfx\\fonts\\Lafayette30.bmp";
    /// Row kinds, in the high 16 bits of a row's value.
    static constexpr std::int32_t kFolderRow = 0;
    static constexpr std::int32_t kFileRow = 1;
    static constexpr std::int32_t kParentRow = 2;
    static constexpr std::int32_t kListLines = 13;
    static constexpr std::int32_t kNameLength = 128;
    static constexpr std::size_t kFolderLength = 1023;
    static constexpr std::size_t kRowNameLength = 251;

    /// The title, the parent (placing the dialog; not owned), the name first shown in
    /// the field, the folder listed (a game path) and the extension of its files
    /// (without its dot).
    CFileDialog(const char* title, CSprite* parent, const char* defaultName, const char* folder,
                const char* extension);
    ~CFileDialog() override;

    /// CANCEL on its release, OK, the list, then the field: non-zero when one of them
    /// took the event.
    int HandleEvent(CTQEvent* event) override;
    /// The frame, the title, CANCEL, OK, the list and the field. 0.
    int Draw(std::int32_t pass) override;

    /// The folder, "/" and the field's text.
    std::string GetFileName() const;
    bool IsDone() const { return done_ != 0; }
    bool IsConfirmed() const { return confirmed_ != 0; }
    CNewListBox& GetList() const { return *list_; }
    CEditBox& GetEditBox() const { return *edit_; }
    CTQBtn& GetOkButton() const { return *ok_; }
    CTQBtn& GetCancelButton() const { return *cancel_; }

private:
    /// The list of the folder's rows, placed on the parent.
    void CreateFileList();
    /// A row for every sub-folder (folder mode) or every file of the extension.
    void ListFolder(bool folderMode);
    /// The kind of the selected row; -1 when none is.
    std::int32_t SelectedKind() const;
    /// The selected file row's name into the field.
    void TakeSelectedName();
    void End(bool confirmed);

    CSprite* parent_;
    std::unique_ptr<CTQBtn> cancel_;
    std::unique_ptr<CTQBtn> ok_;
    std::unique_ptr<CEditBox> edit_;
    std::unique_ptr<CNewListBox> list_;
    std::uint32_t done_ = 0;
    std::uint32_t confirmed_ = 0;
    std::string folder_;
    std::string title_;
    std::string extension_;
};

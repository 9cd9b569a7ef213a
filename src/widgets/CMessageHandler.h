/** @file CMessageHandler.h What the game tells the local player: each message routed by its type to nothing, a history line or a box; and the page on which the player sets how each type shows. */
#pragma once

#include "data/FormatText.h"
#include "graphics/CDrawable.h"

#include <cstdint>
#include <memory>
#include <string>

class CImage;
class CMessageHandEntry;
class CNewListBox;
class CNewRadioButton;
class CSprite;
class CTQEvent;
class CTQGenericButton;
class CTQMenuBtn;

/// A value of a message's texts: a text for "%s", a number for "%d".
using MessageValue = TextValue;

/// The one message handler. Its posting operations (static: they use only the
/// message-type table and the values handed over) compose the type's texts, fill them
/// with the values and route the result; its members and its HandleEvent and Draw are
/// the message settings page, which the game settings window lends an area of its own.
class CMessageHandler : public CDrawable {
public:
    /// The sound of a message that opens a box.
    static constexpr std::int32_t kAttentionSound = 15;
    /// Hotkeys of the page's buttons.
    static constexpr std::int32_t kOkKey = 13;
    static constexpr std::int32_t kCancelKey = 14;
    static constexpr std::int32_t kDefaultKey = 100;
    /// HandleEvent's answers: the page closes; a choice was set.
    static constexpr int kClosePage = 1;
    static constexpr int kChoiceSet = 3;

    /// Not built; the drawable's name is "d".
    CMessageHandler();
    /// Releases the page.
    ~CMessageHandler() override;

    // Posting. Each returns 0 when the type is not displayed, else what the last
    // AddMessage answered. The header value fills the "%s_HEADER" text; the body values
    // fill the lines and the "%s_LOG" text, in order.
    static int PostMessage1(std::int32_t type, std::int32_t country, MessageValue header);
    static int PostMessage2(std::int32_t type, std::int32_t country, MessageValue header, MessageValue a1);
    static int PostMessage3(std::int32_t type, std::int32_t country, MessageValue header, MessageValue a1,
                            MessageValue a2);
    /// The box of a box type gets the header value and a3 as its event texts.
    static int PostMessage4(std::int32_t type, std::int32_t country, MessageValue header, MessageValue a1,
                            MessageValue a2, MessageValue a3);
    /// The box of a box type gets a1 and a5 as its event texts.
    static int PostMessage6(std::int32_t type, std::int32_t country, MessageValue header, MessageValue a1,
                            MessageValue a2, MessageValue a3, MessageValue a4, MessageValue a5);
    static int PostMessageAt2(std::int32_t type, std::int32_t country, MessageValue header, MessageValue a1,
                              std::int32_t province);
    /// Type 23's history line takes its two values the other way round.
    static int PostMessageAt3(std::int32_t type, std::int32_t country, MessageValue header, MessageValue a1,
                              MessageValue a2, std::int32_t province);
    static int PostMessageAt4(std::int32_t type, std::int32_t country, MessageValue header, MessageValue a1,
                              MessageValue a2, MessageValue a3, std::int32_t province);
    static int PostMessageAt5(std::int32_t type, std::int32_t country, MessageValue header, MessageValue a1,
                              MessageValue a2, MessageValue a3, MessageValue a4, std::int32_t province);

    /// The type's template into the destination, by its box flag: the header and lines
    /// joined by ';' up to the first empty line, or the "%s_LOG" text; every %t replaced.
    /// 0, the destination untouched, when the type is not displayed; else 1.
    static int ComposeMessageText(std::int32_t type, std::string& destination);
    /// Routes one finished text by the type's box flag: a box (after the attention
    /// sound) or a dated history line leading to the province and map mode (-1 none).
    static int AddMessage(std::int32_t type, std::int32_t country, const char* text, std::int32_t province,
                          std::int32_t mapMode);

    // The settings page.
    /// Builds the page on the parent area: buttons, choices, the list of types in their
    /// sections; takes every type's snapshot.
    void BuildSettingsPage(CSprite* parent);
    /// Deletes the page's controls; nothing while not built.
    void ReleaseSettingsPage();
    /// 1: OK or CANCEL closed the page; 3: a choice was set; else the answer of the
    /// control that took the event. 0 while not built.
    int HandleEvent(CTQEvent* event) override;
    /// The page, while built. 0.
    int Draw(std::int32_t pass) override;
    /// The choice group set to the selected type's choice.
    void SelectDisplayChoice();

    bool IsBuilt() const { return built_ != 0; }
    std::int32_t GetSelectedType() const { return selectedType_; }
    CMessageHandEntry* GetChosenRow() const { return chosenRow_; }
    CNewListBox* GetRowList() const { return rowList_.get(); }
    CNewRadioButton* GetChoiceGroup() const { return choiceGroup_.get(); }
    CTQMenuBtn* GetChoiceButton(std::int32_t choice) const;
    CTQGenericButton* GetOkButton() const { return ok_.get(); }
    CTQGenericButton* GetCancelButton() const { return cancel_.get(); }
    CTQGenericButton* GetDefaultButton() const { return default_.get(); }

    /// The event texts the last posting set for an event box.
    static const char* GetFirstEventText();
    static const char* GetSecondEventText();

private:
    /// The row's icon (if a row) for the group's choice, and the choice buttons for the
    /// selected type's kind.
    void ShowChoice(CMessageHandEntry* row);
    /// "DO_NOT_DISPLAY" and "DISPLAY_IN_LOG" cannot be pressed for a request type.
    void EnableChoicesForKind();

    CMessageHandEntry* chosenRow_ = nullptr;
    CSprite* parent_ = nullptr;
    std::unique_ptr<CNewListBox> rowList_;
    std::unique_ptr<CNewRadioButton> choiceGroup_;
    std::int32_t built_ = 0;
    std::int32_t selectedType_ = -1;
    std::unique_ptr<CTQGenericButton> ok_;
    std::unique_ptr<CTQGenericButton> cancel_;
    std::unique_ptr<CTQGenericButton> default_;
    std::unique_ptr<CSprite> background_;
    CTQMenuBtn* choiceButtons_[4] = {};
};

/// The one message handler of the process.
CMessageHandler& GetMessageHandler();

/// Replaces every %t of the text by the local player's form of address, the text of
/// "MESS_MASTERCALL1" to "MESS_MASTERCALL6" by his country's "vp" value; without a local
/// player the text stays.
void ReplaceMasterCallCode(std::string& text);

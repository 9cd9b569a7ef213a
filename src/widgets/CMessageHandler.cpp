/** @file CMessageHandler.cpp The message handler's posting operations: composing a type's texts, filling them and routing them to a history line or a box. */
#include "widgets/CMessageHandler.h"

#include "core/FormatDate.h"
#include "core/GameState.h"
#include "countries/CTQCountry.h"
#include "countries/LocalPlayerCountry.h"
#include "data/CNewText.h"
#include "drawing/CVideo.h"
#include "platform/sound/PlaySample.h"
#include "widgets/CMessageBoxDEvent.h"
#include "widgets/CMessageBoxDetail.h"
#include "widgets/CMessageBoxEvent.h"
#include "widgets/CMessageBoxGEvent.h"
#include "widgets/CMessageBoxGoto.h"
#include "widgets/CMessageBoxNormal.h"
#include "widgets/CHistoryLog.h"
#include "widgets/CMessageHistoryList.h"
#include "widgets/MessageBoxText.h"
#include "widgets/MessageTypeTable.h"
#include "windows/CEventMessage.h"

#include <array>
#include <cmath>
#include <span>
#include <string>
#include <vector>

namespace {

constexpr std::int32_t kLogTypeOfLines = 23; ///< "THEYSLCOM": its history line names the two sides the other way
constexpr std::uint32_t kEventKind = 3;

constexpr const char* kPlain = "gfx\\fonts\\proforma12.bmp";
constexpr const char* kBold = "gfx\\fonts\\proformaB12.bmp";

/// One event text the last posting set for an event box. Kept as a copy: a later box
/// of another posting reads it after the caller's text has gone.
struct SEventText {
    bool set = false;
    std::string text;

    void Set(const MessageValue& value)
    {
        set = value.kind == TextArgument::kText && value.text != nullptr;
        text = set ? value.text : "";
    }
    const char* Get() const { return set ? text.c_str() : nullptr; }
};
// Posting is not re-entrant: nothing posts while AddMessage runs.
SEventText g_firstEventText;
SEventText g_secondEventText;

SMessageType* RowOf(std::int32_t type)
{
    if (type < 0 || static_cast<std::size_t>(type) >= kMessageTypeCount) {
        return nullptr;
    }
    return &MessageTypeTable()[static_cast<std::size_t>(type)];
}

/// The text of the key formed from the format and the type's key.
std::string TypeText(const char* format, const SMessageType& row)
{
    return LookupText(FormatLiteral(format, row.key).c_str());
}

/// A value as the scroll of an event message shows it: a number in digits, no text as "".
std::string ValueText(const MessageValue& value)
{
    if (value.kind == TextArgument::kText) {
        return value.text != nullptr ? value.text : "";
    }
    return std::to_string(value.number);
}

void SetEventTexts(MessageValue first, MessageValue second)
{
    g_firstEventText.Set(first);
    g_secondEventText.Set(second);
}

/// What a posting operation hands over: the header value, the body values of its
/// history line in their order, and the province (-1 none).
struct SPosting {
    std::int32_t type;
    std::int32_t country;
    MessageValue header;
    std::span<const MessageValue> body;
    std::int32_t province = -1;
    bool formatLog = true; ///< false: the "%s_LOG" text is shown unchanged
    bool swapLog = false;  ///< the history line takes the two body values the other way
};

std::string FormatLog(const std::string& log, const SPosting& posting)
{
    if (!posting.formatLog) {
        return log;
    }
    if (posting.swapLog && posting.body.size() == 2) {
        const std::array<MessageValue, 2> swapped = {posting.body[1], posting.body[0]};
        return FormatTextValues(log.c_str(), swapped);
    }
    return FormatTextValues(log.c_str(), posting.body);
}

std::string FormatBox(const std::string& box, const SPosting& posting)
{
    std::vector<MessageValue> values;
    values.reserve(posting.body.size() + 1);
    values.push_back(posting.header);
    values.insert(values.end(), posting.body.begin(), posting.body.end());
    return FormatTextValues(box.c_str(), values);
}

/// The steps every posting operation shares: the history line, then for a box type
/// the box. A box type's event texts are set before the history line.
int Post(const SPosting& posting, const MessageValue* firstEvent = nullptr,
         const MessageValue* secondEvent = nullptr)
{
    std::string composed;
    if (CMessageHandler::ComposeMessageText(posting.type, composed) == 0) {
        return 0;
    }
    SMessageType& row = *RowOf(posting.type);
    std::string message;
    if (row.boxFlag != 0) {
        if (firstEvent != nullptr) {
            SetEventTexts(*firstEvent, *secondEvent);
        }
        row.boxFlag = 0;
        CMessageHandler::ComposeMessageText(posting.type, composed);
        message = FormatLog(composed, posting);
        CMessageHandler::AddMessage(posting.type, posting.country, message.c_str(), posting.province, -1);
        row.boxFlag = 1;
        CMessageHandler::ComposeMessageText(posting.type, composed);
        message = FormatBox(composed, posting);
    } else {
        message = FormatLog(composed, posting);
    }
    return CMessageHandler::AddMessage(posting.type, posting.country, message.c_str(), posting.province, -1);
}

/// The event boxes show their fourth line bold and yellow; the tutorial's plain event
/// box gets three lines of its own in place of the fourth.
void StyleEventBox(CNiceMsgBoxBase& box, bool tutorial)
{
    const std::uint16_t yellow = CVideo::MakeColor(255, 255, 0);
    if (!tutorial) {
        box.SetAreaStyle(4, kBold, yellow);
        return;
    }
    const std::uint16_t text = CVideo::MakeColor(240, 220, 176);
    box.SetArea(4, kPlain, text, 288);
    box.SetArea(5, kBold, yellow, 288);
    box.SetArea(6, kPlain, text, 288);
}

int OpenBox(const SMessageType& row, std::int32_t type, std::int32_t country, const char* text,
            std::int32_t province, std::int32_t mapMode)
{
    PlaySample(CMessageHandler::kAttentionSound);
    const std::string first = TypeText("%s_BTN1", row);
    const std::string second = TypeText("%s_BTN2", row);
    switch (row.displayKind) {
    case 0: {
        auto* box = new CMessageBoxNormal(country, type);
        box->SetText(text);
        box->BuildButtons(first.c_str());
        return 1;
    }
    case 1: {
        auto* box = new CMessageBoxGoto(country, type);
        box->SetText(text);
        box->BuildButtons(first.c_str(), second.c_str(), province);
        return 1;
    }
    case 2: {
        auto* box = new CMessageBoxDetail(country, type);
        box->SetText(text);
        box->BuildButtons(first.c_str(), second.c_str(), mapMode);
        return 1;
    }
    case kEventKind:
        if (mapMode != -1) {
            auto* box = new CMessageBoxDEvent(country, g_firstEventText.Get(), g_secondEventText.Get(), type);
            StyleEventBox(*box, false);
            box->SetText(text);
            box->BuildButtons(first.c_str(), LookupText("NEWMON_BTN2"), mapMode);
        } else if (province >= 1) {
            auto* box = new CMessageBoxGEvent(country, g_firstEventText.Get(), g_secondEventText.Get(), type);
            StyleEventBox(*box, false);
            box->SetText(text);
            box->BuildButtons(first.c_str(), LookupText("EVENTWINDOW_GOTO"), province);
        } else {
            auto* box = new CMessageBoxEvent(country, g_firstEventText.Get(), g_secondEventText.Get(), type);
            StyleEventBox(*box, type == 0);
            box->SetText(text);
            box->BuildButtons(first.c_str(), second.c_str(), province);
        }
        return 1;
    default:
        return 0;
    }
}

int AddHistoryLine(std::int32_t type, const char* text, std::int32_t province, std::int32_t mapMode)
{
    char date[128];
    FormatDate(date, sizeof date, GetCurrentDate());
    const std::string line = FormatLiteral("%s : %s", date, text);
    CMessageHistoryList* history = GetMessageHistory();
    if (history == nullptr) {
        return 0; // no game set up: nothing keeps lines
    }
    auto* record = new CHistoryLog(line.c_str());
    record->provinceId = province;
    record->mapMode = mapMode;
    history->AddEntry(record, type);
    return 1;
}

} // namespace

int CMessageHandler::PostMessage1(std::int32_t type, std::int32_t country, MessageValue header)
{
    SPosting posting{type, country, header, {}};
    posting.formatLog = false;
    return Post(posting);
}

int CMessageHandler::PostMessage2(std::int32_t type, std::int32_t country, MessageValue header, MessageValue a1)
{
    const MessageValue body[] = {a1};
    return Post({type, country, header, body});
}

int CMessageHandler::PostMessage3(std::int32_t type, std::int32_t country, MessageValue header, MessageValue a1,
                                  MessageValue a2)
{
    const MessageValue body[] = {a1, a2};
    return Post({type, country, header, body});
}

int CMessageHandler::PostMessage4(std::int32_t type, std::int32_t country, MessageValue header, MessageValue a1,
                                  MessageValue a2, MessageValue a3)
{
    const MessageValue body[] = {a1, a2, a3};
    return Post({type, country, header, body}, &header, &a3);
}

int CMessageHandler::PostMessage6(std::int32_t type, std::int32_t country, MessageValue header, MessageValue a1,
                                  MessageValue a2, MessageValue a3, MessageValue a4, MessageValue a5)
{
    const MessageValue body[] = {a1, a2, a3, a4, a5};
    return Post({type, country, header, body}, &a1, &a5);
}

int CMessageHandler::PostMessageAt2(std::int32_t type, std::int32_t country, MessageValue header, MessageValue a1,
                                    std::int32_t province)
{
    const MessageValue body[] = {a1};
    return Post({type, country, header, body, province});
}

int CMessageHandler::PostMessageAt3(std::int32_t type, std::int32_t country, MessageValue header, MessageValue a1,
                                    MessageValue a2, std::int32_t province)
{
    const SMessageType* row = RowOf(type);
    if (row != nullptr && row->displayKind == kEventKind) {
        // The scroll is the whole message: no template, whatever the display flag says.
        new CEventMessage(ValueText(header).c_str(), ValueText(a1).c_str(), ValueText(a2).c_str(), province);
        return 1;
    }
    const MessageValue body[] = {a1, a2};
    SPosting posting{type, country, header, body, province};
    posting.swapLog = type == kLogTypeOfLines;
    return Post(posting);
}

int CMessageHandler::PostMessageAt4(std::int32_t type, std::int32_t country, MessageValue header, MessageValue a1,
                                    MessageValue a2, MessageValue a3, std::int32_t province)
{
    const SMessageType* row = RowOf(type);
    if (row != nullptr && row->displayKind == kEventKind) {
        // An event type's one box carries its own line: no separate history line.
        std::string composed;
        if (ComposeMessageText(type, composed) == 0) {
            return 0;
        }
        SetEventTexts(header, a3);
        const MessageValue boxValues[] = {header, a1, a2};
        const std::string message = row->boxFlag != 0 ? FormatTextValues(composed.c_str(), boxValues)
                                                      : FormatTextValues(composed.c_str(), std::span(&a1, 1));
        return AddMessage(type, country, message.c_str(), province, -1);
    }
    const MessageValue body[] = {a1, a2, a3};
    return Post({type, country, header, body, province}, &header, &a3);
}

int CMessageHandler::PostMessageAt5(std::int32_t type, std::int32_t country, MessageValue header, MessageValue a1,
                                    MessageValue a2, MessageValue a3, MessageValue a4, std::int32_t province)
{
    const MessageValue body[] = {a1, a2, a3, a4};
    return Post({type, country, header, body, province});
}

int CMessageHandler::ComposeMessageText(std::int32_t type, std::string& destination)
{
    const SMessageType* row = RowOf(type);
    if (row == nullptr || row->displayFlag == 0) {
        return 0;
    }
    if (row->boxFlag != 0) {
        destination = MessageBoxText(row->key);
    } else {
        destination = TypeText("%s_LOG", *row);
    }
    ReplaceMasterCallCode(destination);
    return 1;
}

int CMessageHandler::AddMessage(std::int32_t type, std::int32_t country, const char* text, std::int32_t province,
                                std::int32_t mapMode)
{
    const SMessageType* row = RowOf(type);
    if (row == nullptr) {
        return 0;
    }
    if (row->boxFlag != 0) {
        return OpenBox(*row, type, country, text, province, mapMode);
    }
    return AddHistoryLine(type, text, province, mapMode);
}

const char* CMessageHandler::GetFirstEventText()
{
    return g_firstEventText.Get();
}

const char* CMessageHandler::GetSecondEventText()
{
    return g_secondEventText.Get();
}

CMessageHandler& GetMessageHandler()
{
    static CMessageHandler handler;
    return handler;
}

void ReplaceMasterCallCode(std::string& text)
{
    const CTQCountry* player = LocalPlayerCountry();
    if (player == nullptr) {
        return;
    }
    static constexpr const char* kForms[] = {"MESS_MASTERCALL1", "MESS_MASTERCALL2", "MESS_MASTERCALL3",
                                             "MESS_MASTERCALL4", "MESS_MASTERCALL5", "MESS_MASTERCALL6"};
    std::size_t from = 0;
    for (std::size_t at = text.find("%t", from); at != std::string::npos; at = text.find("%t", from)) {
        const float level = std::trunc(player->GetVictoryPoints() / 100.0F);
        const std::size_t form = !(level > 0.0F) ? 0 : level >= 5.0F ? 5 : static_cast<std::size_t>(level);
        const std::string address = LookupText(kForms[form]);
        text.replace(at, 2, address);
        // Past the form of address: one that holds a %t of its own is not expanded again.
        from = at + address.size();
    }
}

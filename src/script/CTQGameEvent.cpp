/** @file CTQGameEvent.cpp A game event of the event database: its texts, its options and the choice it sends. */
#include "script/CTQGameEvent.h"

#include "data/CNewText.h"
#include "data/DebugLog.h"
#include "events/EventPosting.h"
#include "events/EventTypes.h"
#include "events/MakeEvent.h"
#include "events/ScriptEvents.h"

namespace {

// Every access to options_ and captions_ by option number passes this test first, before the cast
// to std::size_t: 0 and 3 pass, -1 and 4 fail.
bool IsOption(int option)
{
    return option >= 0 && option < CTQGameEvent::kOptionCount;
}

} // namespace

CTQGameEvent::CTQGameEvent(CTQID identity) : identity_(identity) {}

void CTQGameEvent::SetDescription(const std::string& description)
{
    // Counts chars, not letters: a text of 5000 keeps its first 4096, and a shorter one is copied
    // whole.
    description_ = description.substr(0, kMaxDescription);
}

void CTQGameEvent::AddCommand(int option, CTQCommand command)
{
    if (IsOption(option)) {
        options_[static_cast<std::size_t>(option)].push_back(std::move(command));
    }
}

const std::vector<CTQCommand>& CTQGameEvent::GetCommands(int option) const
{
    // The function returns a reference, so the empty answer must outlive the call; one static list
    // serves every bad index.
    static const std::vector<CTQCommand> kNone;
    return IsOption(option) ? options_[static_cast<std::size_t>(option)] : kNone;
}

void CTQGameEvent::SetCaption(int option, std::string caption)
{
    if (IsOption(option)) {
        captions_[static_cast<std::size_t>(option)] = std::move(caption);
    }
}

std::string CTQGameEvent::GetCaption(int option) const
{
    if (!IsOption(option)) {
        return {};
    }
    if (!captions_[static_cast<std::size_t>(option)].empty()) {
        return captions_[static_cast<std::size_t>(option)];
    }
    // Option 2 of the event numbered 1005 gives the letter C and the key "EVENTACT1005C".
    const char letter = static_cast<char>('A' + option);
    const std::string key = "EVENTACT" + std::to_string(identity_.number) + letter;
    const char* text = LookupText(key.c_str());
    // The comparison goes through std::string to compare contents, not pointers. A miss is only
    // logged, and the placeholder text is still returned.
    if (std::string(text) == CNewText::kUnknownString) {
        DebugMessage("Missing '%s' in text database", key.c_str());
    }
    return text;
}

void CTQGameEvent::PostSelection(int option) const
{
    auto event = MakeEvent<CTQGameEventEvent>(CTQEVT_SET_EVENTSELECTION, identity_);
    event->Set(CTQGameEventEventData::event, identity_);
    event->Set(CTQGameEventEventData::country, choosingCountry_);
    // The option is not range-checked here, so callers must pass 0 to 3.
    event->Set(CTQGameEventEventData::option, static_cast<std::uint32_t>(option));
    QueueEventLocalAndNet(event.release());
}

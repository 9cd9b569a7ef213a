/** @file MessagePosters.cpp The lower layers' messages posted by their types' posting operations. */
#include "widgets/MessagePosters.h"

#include "countries/CountryMessages.h"
#include "realm/CharacterMessages.h"
#include "widgets/CMessageHandler.h"
#include "widgets/MessageTypeTable.h"
#include "world/ProvinceMessages.h"

namespace {

/// The message by its type's operation: the first text is the header value, the others
/// the body values in order, as many as the operation takes. A type that nothing is to
/// post, or no type at all, is dropped.
void PostByOperation(std::int32_t type, std::int32_t country, const CharacterMessageTexts& texts,
                     std::int32_t province)
{
    if (type < 0 || static_cast<std::size_t>(type) >= kMessageTypeCount) {
        return;
    }
    const auto& [h, a1, a2, a3, a4, a5] = texts;
    switch (MessageTypeTable()[static_cast<std::size_t>(type)].posting) {
    case MessagePosting::kNone:
        return;
    case MessagePosting::k1:
        CMessageHandler::PostMessage1(type, country, h);
        return;
    case MessagePosting::k2:
        CMessageHandler::PostMessage2(type, country, h, a1);
        return;
    case MessagePosting::k3:
        CMessageHandler::PostMessage3(type, country, h, a1, a2);
        return;
    case MessagePosting::k4:
        CMessageHandler::PostMessage4(type, country, h, a1, a2, a3);
        return;
    case MessagePosting::k6:
        CMessageHandler::PostMessage6(type, country, h, a1, a2, a3, a4, a5);
        return;
    case MessagePosting::kAt2:
        CMessageHandler::PostMessageAt2(type, country, h, a1, province);
        return;
    case MessagePosting::kAt3:
        CMessageHandler::PostMessageAt3(type, country, h, a1, a2, province);
        return;
    case MessagePosting::kAt4:
        CMessageHandler::PostMessageAt4(type, country, h, a1, a2, a3, province);
        return;
    case MessagePosting::kAt5:
        CMessageHandler::PostMessageAt5(type, country, h, a1, a2, a3, a4, province);
        return;
    }
}

void PostCharacter(std::int32_t type, std::int32_t country, const CharacterMessageTexts& texts)
{
    PostByOperation(type, country, texts, kNoMessageLocation);
}

void PostProvince(std::int32_t type, std::int32_t country, const char* first, const char* second, const char* third,
                  std::int32_t province)
{
    PostByOperation(type, country, {first, second, third, nullptr, nullptr, nullptr}, province);
}

} // namespace

void InstallMessagePosters()
{
    SetCharacterMessagePoster(&PostCharacter);
    SetProvinceMessagePoster(&PostProvince);
    SetCountryMessagePoster(&PostByOperation);
}

void RemoveMessagePosters()
{
    SetCharacterMessagePoster(nullptr);
    SetProvinceMessagePoster(nullptr);
    SetCountryMessagePoster(nullptr);
}

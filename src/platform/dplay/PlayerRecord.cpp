/** @file PlayerRecord.cpp A session player's name copies. */
#include "platform/dplay/PlayerRecord.h"

namespace Tarsk {

// Copies each given name into a string the record owns and points the DPNAME at it, so the
// caller's text need not outlive the call; a null name leaves its pointer null.
PlayerRecord::PlayerRecord(const char* shortName, const char* longName)
{
    if (shortName != nullptr) {
        shortName_ = std::make_unique<std::string>(shortName);
        name.lpszShortNameA = shortName_->data();
    }
    if (longName != nullptr) {
        longName_ = std::make_unique<std::string>(longName);
        name.lpszLongNameA = longName_->data();
    }
}

} // namespace Tarsk

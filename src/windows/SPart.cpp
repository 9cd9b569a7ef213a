/** @file SPart.cpp The tutorial's command names and the reading of one row of a tutorial file. */
#include "windows/SPart.h"

#include "core/TagTable.h"
#include "data/CExcelParse.h"
#include "platform/win32/WinStrings.h"
#include "widgets/InterfaceButtonIds.h"

#include <array>
#include <cstddef>

namespace {

/// How a command's row gives its parameters after the three number columns.
enum class ParameterForm {
    None,    ///< nothing read: the rest of the row is left
    Text,    ///< one text key
    Numbers, ///< 19 numbers, zeros dropped
    Tags,    ///< 19 country tags, unknown and empty ones dropped
    Buttons, ///< 19 interface button names, unknown ones dropped
    Points,  ///< pairs of screen coordinates up to the first with a 0
};

// Ties a command's spelling in the file to its value and to the way ReadPart reads the rest of its
// row.
struct SCommandName {
    const char* name;
    TutorialCommand command;
    ParameterForm form;
};

using TC = TutorialCommand;
using PF = ParameterForm;

// The size must match the rows: one too many does not compile, while one too few leaves an entry
// with a null name that FindEntry would pass to the comparison. A new command needs its row here
// to be read from a file and to have a name.
constexpr std::array<SCommandName, 43> kCommands{{
    {"ShowMessage", TC::ShowMessage, PF::Text},
    {"CheckNumArmies", TC::CheckNumArmies, PF::None},
    {"CheckNumNavies", TC::CheckNumNavies, PF::None},
    {"AlwaysSuccess", TC::AlwaysSuccess, PF::Numbers},
    {"AddArrows", TC::AddArrows, PF::Buttons},
    {"AddArrowsPos", TC::AddArrowsPos, PF::Points},
    {"AddArrowsPid", TC::AddArrowsPid, PF::Numbers},
    {"RemoveArrows", TC::RemoveArrows, PF::None},
    {"SetProvinceIW", TC::SetProvinceIW, PF::Numbers},
    {"CheckMilAlliance", TC::CheckMilAlliance, PF::Tags},
    {"CheckForCities", TC::CheckForCities, PF::Numbers},
    {"CheckForArmies", TC::CheckForArmies, PF::None},
    {"DeclareWar", TC::DeclareWar, PF::Tags},
    {"CheckIfAnyLoadedUnits", TC::CheckIfAnyLoadedUnits, PF::None},
    {"EnableCavalry", TC::EnableCavalry, PF::None},
    {"DisableButtons", TC::DisableButtons, PF::Buttons},
    {"EnableButtons", TC::EnableButtons, PF::Buttons},
    {"IsButtonPress", TC::IsButtonPress, PF::Buttons},
    {"WaitForScroll", TC::WaitForScroll, PF::None},
    {"EndTutorial", TC::EndTutorial, PF::None},
    {"BuildArmy", TC::BuildArmy, PF::Numbers},
    {"StopTime", TC::StopTime, PF::None},
    {"StartTime", TC::StartTime, PF::None},
    {"ArmySelected", TC::ArmySelected, PF::None},
    {"FleetSelected", TC::FleetSelected, PF::None},
    {"ArmyIn", TC::ArmyIn, PF::None},
    {"FleetIn", TC::FleetIn, PF::None},
    {"GameSpeed", TC::GameSpeed, PF::None},
    {"SelectArmy", TC::SelectArmy, PF::None},
    {"DisableSelections", TC::DisableSelections, PF::None},
    {"NoEnemyIn", TC::NoEnemyIn, PF::None},
    {"WeControl", TC::WeControl, PF::None},
    {"IsProvinceSelected", TC::IsProvinceSelected, PF::None},
    {"LockScroll", TC::LockScroll, PF::None},
    {"OfferRoyalMarriage", TC::OfferRoyalMarriage, PF::Tags},
    {"CenterMap", TC::CenterMap, PF::None},
    {"AddMessage", TC::AddMessage, PF::Text},
    {"RemoveMessage", TC::RemoveMessage, PF::None},
    {"OfferAlliance", TC::OfferAlliance, PF::Tags},
    {"IsIW", TC::IsIW, PF::None},
    {"CheckWar", TC::CheckWar, PF::None},
    {"TerritorialClaim", TC::TerritorialClaim, PF::Tags},
    {"FinishBuild", TC::FinishBuild, PF::None},
}};

/// The list fields of a row: the command and the three number columns come first.
constexpr std::size_t kFirstParameter = 4;
// With four columns ahead of them, the list fields are 4 to 22.
constexpr std::size_t kListFields = 19;
// Ten pairs take fields 4 to 23, one field further than a list reaches.
constexpr std::size_t kMostPoints = 10;

// Compares whole names without regard to case: "addarrows" finds AddArrows and is not mistaken for
// AddArrowsPos.
const SCommandName* FindEntry(const char* name)
{
    for (const SCommandName& entry : kCommands) {
        if (Windows::stricmp(entry.name, name) == 0) {
            return &entry;
        }
    }
    return nullptr;
}

/// The row's field, the empty one past its end.
const std::string& Field(const std::vector<std::string>& fields, std::size_t index)
{
    // Static because a reference to it is returned. Rows shorter than the columns read are thus
    // handled without a check in each reader.
    static const std::string empty;
    return index < fields.size() ? fields[index] : empty;
}

std::int32_t NumberField(const std::vector<std::string>& fields, std::size_t index)
{
    return CExcelParse::FieldToInt(Field(fields, index).c_str());
}

// Appends to part.values in column order. Dropped entries leave no gap, so a value's place does
// not tell which column it came from.
void ReadList(SPart& part, const std::vector<std::string>& fields, ParameterForm form)
{
    for (std::size_t i = kFirstParameter; i < kFirstParameter + kListFields; ++i) {
        const std::string& field = Field(fields, i);
        std::int32_t value = 0;
        switch (form) {
        case PF::Numbers:
            value = NumberField(fields, i);
            break;
        case PF::Tags:
            // An empty field is not looked up; it becomes 0 and is dropped below, as is a tag
            // whose id comes back as 0.
            value = field.empty() ? 0 : GetIdFromTag(field.c_str());
            break;
        case PF::Buttons:
            // An empty field is the button table's first nameless row, whose number is 0.
            if (!field.empty()) {
                // A known button goes into both lists, an unknown one into neither, and an empty
                // field puts a 0 into values alone. If a name has the number 7, the fields "name,
                // empty, unknown" add 7 and 0 to values and 7 to buttons.
                value = FindInterfaceButtonId(field.c_str());
                if (value == -1) {
                    continue;
                }
                part.buttons.push_back(value);
            }
            part.values.push_back(value);
            // Skips the test for zero below, which would drop the zeros of the empty fields.
            continue;
        default:
            // A command without parameters ends here at the first field, with nothing added.
            return;
        }
        // Numbers 12, 0, 30 become 12, 30.
        if (value != 0) {
            part.values.push_back(value);
        }
    }
}

void ReadPoints(SPart& part, const std::vector<std::string>& fields)
{
    for (std::size_t pair = 0; pair < kMostPoints; ++pair) {
        // Pair 0 is read from fields 4 and 5, pair 1 from fields 6 and 7.
        const std::int32_t x = NumberField(fields, kFirstParameter + 2 * pair);
        const std::int32_t y = NumberField(fields, kFirstParameter + 2 * pair + 1);
        // One zero coordinate is enough to end the reading, so a point on the left or top edge
        // cannot be given. From 100, 200, 0, 50, 300, 400 just the first point is kept.
        if (x == 0 || y == 0) {
            return;
        }
        // The points lie flat in values, x before y, so a reader must step through them two at a
        // time.
        part.values.push_back(x);
        part.values.push_back(y);
    }
}

} // namespace

const char* GetTutorialCommandName(TutorialCommand command)
{
    for (const SCommandName& entry : kCommands) {
        if (entry.command == command) {
            return entry.name;
        }
    }
    // Unknown has no row in the table and ends up here; the caller still gets a string and not
    // null.
    return "";
}

// Reads the name and the number columns for any row, then lets the command's form decide about the
// rest. An unknown command is no error: it keeps its numbers and gets no parameters.
SPart ReadPart(const std::vector<std::string>& fields)
{
    SPart part;
    const SCommandName* entry = FindEntry(Field(fields, 0).c_str());
    part.command = entry != nullptr ? entry->command : TC::Unknown;
    // Reduced to 0 or 1, so a 5 in the file is stored as 1.
    part.flag = NumberField(fields, 1) != 0 ? 1 : 0;
    part.number = NumberField(fields, 2);
    part.spare = NumberField(fields, 3);
    const ParameterForm form = entry != nullptr ? entry->form : PF::None;
    switch (form) {
    case PF::Text: {
        const std::string& key = Field(fields, kFirstParameter);
        // One key stands for a title and a body: INTRO gives INTRO_NAME and INTRO_DESC. They are
        // stored as keys and not looked up here.
        part.texts = {key + "_NAME", key + "_DESC"};
        // Replaces what was read from the number column above, so it must come after that; a text
        // command's own number has no effect.
        part.number = -1;
        break;
    }
    case PF::Points:
        ReadPoints(part, fields);
        break;
    default:
        // Takes the three list forms and None, which ReadList leaves at once.
        ReadList(part, fields, form);
        break;
    }
    return part;
}

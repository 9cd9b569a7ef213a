/** @file CLawTuple.cpp The law flags, the groups that make laws exclude each other, and the "laws" block. */
#include "realm/CLawTuple.h"

#include "data/CLSList.h"
#include "data/CLSymbol.h"
#include "data/CScriptReader.h"
#include "data/Keywords.h"
#include "data/ReadBlockStatement.h"
#include "realm/CLawType.h"

#include <cstddef>

// Keeps the laws in force as one bit per law number and carries them to and from script. SetLaw
// looks up groups in the law table, while Read writes single bits, so a loaded block can leave two
// laws of one group in force. Write lists only laws in force, so a reader has to start from an
// empty set to get the same laws back.
void CLawTuple::SetLaw(int law)
{
    if (!IsLawIndex(law)) {
        return;
    }
    const std::int32_t group = GetLawType(law)->GetGroup();
    if (group != CLawType::kNoGroup) {
        for (int other = 0; other < kLawCount; ++other) {
            if (GetLawType(other)->GetGroup() == group) {
                laws_.reset(static_cast<std::size_t>(other));
            }
        }
    }
    // Set last, because the loop above also clears the law itself.
    laws_.set(static_cast<std::size_t>(law));
}

void CLawTuple::ClearLaw(int law)
{
    if (IsLawIndex(law)) {
        laws_.reset(static_cast<std::size_t>(law));
    }
}

CLScript* CLawTuple::Write()
{
    auto* block = new CLSList;
    for (int law = 0; law < kLawCount; ++law) {
        if (GetLaw(law)) {
            block->Add(new CLSymbol(GetLawKeyword(law), new CLBool(1)));
        }
    }
    return block;
}

int CLawTuple::Read(CScriptReader& reader)
{
    while (ReadBlockStatement(reader, "end of file inside a law set")) {
        const int law = GetLawIndex(reader.GetLhs().id);
        if (law == kNoLaw) {
            reader.ScriptError("Unknown ");
        }
        // A repeated key overwrites the earlier value.
        laws_.set(static_cast<std::size_t>(law), RequireValue(reader).id == kw_yes);
    }
    return 0;
}

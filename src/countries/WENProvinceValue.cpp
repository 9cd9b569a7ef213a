/** @file WENProvinceValue.cpp Reading and writing the "target" list of the preferences. */
#include "countries/WENProvinceValue.h"

#include "core/ProvinceIds.h"
#include "data/CLIdentifier.h"
#include "data/CLSList.h"
#include "data/CLSymbol.h"
#include "data/CScriptReader.h"
#include "data/ReadBlockStatement.h"

#include <string>

void ReadTargetList(CScriptReader& reader, WENProvinceValueList& list)
{
    list.clear();
    while (ReadBlockStatement(reader, "end of file inside a target block")) {
        const std::int32_t province = reader.IntegerOf<std::int32_t>(reader.GetLhs().text);
        const std::int32_t value = reader.IntegerOf<std::int32_t>(reader.GetRhs().text);
        // The range is tested while the id is still signed: a -1 cast first would become a huge
        // unsigned id. The statement is already read by then, so a rejected one does not disturb
        // the next.
        if (province >= 1 && province < kProvinceCount) {
            list.push_back(WENProvinceValue{static_cast<std::uint32_t>(province), value});
        }
    }
}

// The block is allocated here and handed to the caller. Entries are written unchecked, so one with
// province 0 would be dropped when read back.
CLSList* WriteTargetList(const WENProvinceValueList& list)
{
    auto* block = new CLSList;
    for (const WENProvinceValue& entry : list) {
        block->Add(new CLSymbol(new CLIdentifier(std::to_string(entry.province).c_str()), new CLInteger(entry.value)));
    }
    return block;
}

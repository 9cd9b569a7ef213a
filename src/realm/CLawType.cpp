/** @file CLawType.cpp One law of the law table: its texts and its block in the law file. */
#include "realm/CLawType.h"

#include "data/CNewText.h"
#include "data/CScriptReader.h"
#include "data/Keywords.h"
#include "data/ReadBlockStatement.h"
#include "realm/LawTable.h"

#include <cstdio>
#include <cstdlib>

const char* CLawType::GetName() const
{
    return LookupText(GetLawTextKey(GetIndex()));
}

const char* CLawType::GetDescription() const
{
    char key[CNewText::kMaxKey + 1];
    std::snprintf(key, sizeof(key), "%s_DESC", GetLawTextKey(GetIndex()));
    return LookupText(key);
}

int CLawType::Read(CScriptReader& reader)
{
    while (ReadBlockStatement(reader, "end of file inside a block of the law file")) {
        if (reader.GetLhs().id != kw_group) {
            reader.ScriptError("unknown lhs in law file");
        }
        group_ = reader.IntegerOf<std::int32_t>(reader.GetRhs().text);
    }
    return 0;
}

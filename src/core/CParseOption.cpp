/** @file CParseOption.cpp A named option: bounded texts and the reading of its option block. */
#include "core/CParseOption.h"

#include "data/CNewText.h"
#include "data/CScriptReader.h"
#include "data/CopyText.h"
#include "data/Keywords.h"
#include "data/ReadBlockStatement.h"
#include "platform/win32/WinStrings.h"

void CParseOption::SetTag(const char* value)
{
    CopyText(tag, value);
}

void CParseOption::SetText(const char* value)
{
    CopyText(text, value);
}

namespace {

/// The options page shows the text of the name key, or the key itself when the
/// text database has none.
const char* OptionText(const char* key)
{
    const char* found = LookupText(key);
    return Windows::stricmp(found, CNewText::kUnknownString) != 0 ? found : key;
}

} // namespace

void CParseOption::Read(CScriptReader& reader)
{
    // A descriptor that ends inside the block ends the block with it.
    while (ReadBlockStatement(reader, nullptr)) {
        switch (reader.GetLhs().id) {
        case kw_tag:
            SetTag(RequireValue(reader).text);
            break;
        case kw_name:
            SetText(OptionText(RequireValue(reader).text));
            break;
        case kw_status:
            status = RequireValue(reader).id == kw_yes ? 1 : 0;
            break;
        default:
            break;
        }
    }
}

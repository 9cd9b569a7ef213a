/** @file CPoint.cpp Reading and writing the point block. */
#include "core/CPoint.h"

#include "core/SkipBlock.h"

#include "data/CLSList.h"
#include "data/CLSymbol.h"
#include "data/CLexer.h"
#include "data/CScriptReader.h"
#include "data/DebugLog.h"
#include "data/Keywords.h"
#include "data/ReadBlockStatement.h"

#include <cstdlib>

// Converts a point from and to its block. ReadPoint changes the point in place, so a coordinate
// the block omits keeps its earlier value.
void ReadPoint(CPoint& point, CScriptReader& reader)
{
    while (ReadBlockStatement(reader, nullptr)) {
        switch (reader.GetLhs().id) {
        case kw_x:
            point.x = reader.IntegerOf<std::int32_t>(reader.GetRhs().text);
            break;
        case kw_y:
            point.y = reader.IntegerOf<std::int32_t>(reader.GetRhs().text);
            break;
        default:
            DebugMessage("error in cpoint at line %d\n", static_cast<int>(reader.GetLexer()->GetLine()));
            // Left unskipped, a nested block would have its own x or y read as the point's, and
            // its closing brace would end the loop early.
            if (reader.GetRhs().id == kTokenOpen) {
                SkipBlock(reader, "end of file inside a point");
            }
            break;
        }
    }
}

CLSList* WritePoint(const CPoint& point)
{
    // Zero coordinates are written too, and the caller receives the new list.
    auto* block = new CLSList;
    block->Add(new CLSymbol(kw_x, new CLInteger(point.x)));
    block->Add(new CLSymbol(kw_y, new CLInteger(point.y)));
    return block;
}

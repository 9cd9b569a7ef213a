/** @file CScenarioReaderInterface.cpp The "interface" section of a single-player game file: the map view, the tutorial's position and the control groups. */
#include "scenario/CScenarioReader.h"

#include "core/CPoint.h"
#include "core/IdRegistries.h"
#include "core/ReadIdentity.h"
#include "data/CScriptReader.h"
#include "data/Keywords.h"
#include "data/ReadBlockStatement.h"
#include "scenario/InterfaceState.h"
#include "scenario/TutorialPosition.h"
#include "world/CGameMapBase.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

int CScenarioReader::ReadInterface()
{
    while (ReadBlockStatement(reader_, "end of file inside the interface")) {
        const std::uint32_t key = reader_.GetLhs().id;
        if (key >= kw_group1 && key <= kw_group0) {
            // "group1" .. "group9" are groups 0..8, "group0" group 9.
            RequireBlock(reader_, kNoLeftCurly);
            ReadControlGroup(key - kw_group1);
            continue;
        }
        switch (key) {
        case kw_map: {
            RequireBlock(reader_, kNoLeftCurly);
            CPoint centre;
            ReadPoint(centre, reader_);
            CGameMapBase::CenterMapOn(centre.x, centre.y);
            break;
        }
        case kw_zoom:
            // The zoom is a shift of the map's sizes: a file's is held to the three the map has.
            CGameMapBase::SetMapZoom(std::clamp(reader_.IntegerOf<std::int32_t>(reader_.GetRhs().text), 0,
                                                 std::int32_t{CGameMapBase::kMaxMapZoom}));
            break;
        case kw_mouse: {
            RequireBlock(reader_, kNoLeftCurly);
            CPoint unused;
            ReadPoint(unused, reader_);
            break;
        }
        case kw_tutorial:
            RestoreTutorialPosition(reader_.IntegerOf<std::int32_t>(reader_.GetRhs().text));
            break;
        default:
            reader_.ScriptError("unknown interface data");
        }
    }
    return kHandled;
}

void CScenarioReader::ReadControlGroup(std::size_t group)
{
    std::vector<CTQID>& ids = GetInterfaceState().groups.at(group);
    while (ReadBlockStatement(reader_, "end of file inside a control group")) {
        if (reader_.GetLhs().id != kw_id) {
            reader_.ScriptError("not id field in unitlist");
        }
        RequireBlock(reader_, "not id field in unitlist");
        CTQID id;
        if (ReadIdentity(id, reader_) != 0) {
            reader_.ScriptError("not id field in unitlist");
        }
        // An army that is gone since the save leaves its group.
        if (FindDynamicObject(id) != nullptr) {
            ids.push_back(id);
        }
    }
}

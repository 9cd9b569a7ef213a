/** @file CRelations.h The list of every marriage, truce and alliance of the running game, and its section. */
#pragma once

#include "data/CIndexedList.h"
#include "data/CLScripter.h"

class CRelation;
class CScriptReader;

/// Every relation of the game, in the order they were read or made; new ones are
/// appended. It owns its relations: DestroyRelations deletes them with the list. The
/// global data's daily pass deletes the truces and alliances that no longer hold and
/// looks at each marriage once: ended marriages stay listed for good.
class CRelations : public CIndexedList<CRelation*>, public CLScripter {
public:
    /// Reads the "relations" section after its "{" up to its "}": one "marrige",
    /// "truce" or "alliance" block per relation, appended in order. Any other key is
    /// fatal. 0.
    int Read(CScriptReader& reader);
    /// Each relation under the key of its type, in list order.
    CLScript* Write() override;
};

/// Makes the empty relation list of a game, deleting any earlier one, and returns it.
CRelations* CreateRelations();
/// Deletes every relation and the list.
void DestroyRelations();
/// The relation list; null while no game has one.
CRelations* GetRelationList();
/// After a game file is read: every relation whose two parties exist joins the
/// primary's and then the secondary's list; the others stay attached to nobody.
void AttachRelations(CRelations& relations);

/** @file RelationList.h The list of every marriage, truce and alliance of the running game. */
#pragma once

#include "data/CIndexedList.h"

class CRelation;

/// Stand-in until the relations arrive: the process's relation list, which the
/// relation reader fills and the global data's daily pass prunes; new relations are
/// appended. The daily pass looks at each marriage once: ended marriages stay listed
/// for good. The list owns its relations.

/// Makes an empty relation list, deleting any earlier one.
void CreateRelations();
/// The relation list; null while none exists.
CIndexedList<CRelation*>* GetRelationList();
/// Deletes the listed relations and the list.
void DeleteRelations();

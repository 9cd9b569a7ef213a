/** @file CTQCombatServer.h The host's one opener and closer of battles. */
#pragma once

#include "core/CTQObj.h"
#include "core/CTQStaticObject.h"
#include "data/CTQID.h"

#include <cstdint>

class CProvince;
class CTQCombat;
class CTQEvent;
class CTQUnit;

/// Decides, on the authoritative machine, when armies in a land province fight: it
/// opens a battle when an army stands with a hostile idle army, lets the others pick
/// their side, has the province delete a battle that ended and looks for new battles
/// among the armies left, and finishes battles that have become invalid. Every decision
/// is an event processed here and on every machine, so that all build the same battles.
/// It holds no state: combats belong to their province's list, and the server keeps no
/// pointer to one beyond an event.
class CTQCombatServer : public CTQObj, public CTQStaticObject {
public:
    /// The combat server's id {2, 2}.
    CTQCombatServer();

    /// On a client nothing (0). On the authoritative machine 3 for every event, after
    /// acting on an ended combat (34: delete it), a cancelled march (46: check the army
    /// where it stands) and an army taken out of a combat (31: out of every combat of
    /// that province).
    int HandleEvent(CTQEvent* event) override;

    /// An army arrived in or was placed in the province: nothing on the null province or
    /// on water. An army still fighting elsewhere leaves those combats first; then it
    /// joins a combat of the province, or opens one against the first idle army there
    /// that it is hostile to. Non-zero when it fights now (or still).
    int CheckUnit(CTQUnit& unit, std::int32_t provinceId);
    /// The army, when it does not fight, opens a combat against the first idle army of
    /// the province that it is hostile to. 1 when one was opened.
    int CheckForCombat(CProvince& province, CTQUnit& unit);
    /// Offers the army to the province's combats, those where its own country fights
    /// first, then all of them. The kind of the combat it joined; 0 for none.
    std::int32_t FindCombatToJoin(CProvince& province, CTQUnit& unit);
    /// Opens a combat of the kind under the id in the province, the attacker and the
    /// defender on their sides and every other army of the province offered a side, and
    /// starts it.
    void CreateCombat(CProvince& province, std::int32_t kind, CTQID id, CTQUnit& attacker, CTQUnit& defender);
    /// Takes the army out of every combat of the combat's province.
    void RemoveUnitFromCombats(CTQCombat& combat, CTQUnit& unit, bool attacker);
    /// Has the province of an ended combat delete it, then lets the armies still
    /// standing there look for another battle.
    void DeleteCombat(CTQCombat& combat);
    /// Finishes the province's invalid combats, then checks every army there that is
    /// not fighting, finishing or retreating. Authoritative machine only.
    void CheckProvince(CProvince& province);

private:
    /// The first army of the province that does not fight and to which the army is
    /// hostile; null for none.
    static CTQUnit* FindIdleEnemy(CProvince& province, const CTQUnit& unit);
    /// Opens a combat against that enemy when there is one. 1 when one was opened.
    int OpenCombatAgainstIdleEnemy(CProvince& province, CTQUnit& unit);
};

/// The game object, which keeps the server, stands above the armies: the global data
/// installs the server when the game makes it and removes it (null) before it goes.
void SetInstalledCombatServer(CTQCombatServer* server);
/// The installed server; null while no game runs.
CTQCombatServer* GetInstalledCombatServer();

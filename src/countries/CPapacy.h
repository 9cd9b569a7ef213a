/** @file CPapacy.h The papacy: the pope, the ruler who controls the papacy, the election of popes and who may follow them. */
#pragma once

#include "core/CIdentity.h"
#include "core/CRef.h"
#include "data/CLSList.h"
#include "data/CLScripter.h"
#include "data/CList.h"
#include "data/CTQID.h"

#include <cstdint>

class CCharacter;
class CScriptReader;
class CTQCountry;
class CTQEvent;

/// The pope is whoever rules the papal country (slot 1323); the papacy keeps one fact
/// of its own, the papal controller: the Catholic feudal ruler who protects the see. It
/// chooses him anew when the papal country gets a new ruler and when a game starts,
/// elects popes and names who may follow the pope. It takes the controller's event
/// under its fixed id kPapacyId.
class CPapacy : public CIdentity, public CLScripter {
public:
    /// The message type that tells a ruler's country that he now controls the papacy.
    static constexpr std::int32_t kNewControllerMessage = 90;

    /// No controller.
    CPapacy() = default;

    /// The controller's event (489) sets the controller to its id and, when the id is a
    /// character's, tells his country. Every event answers 0.
    int HandleEvent(CTQEvent* event) override;

    /// Reads "control" (an id block) up to and including the block's "}". 0. Any other
    /// key and the end of the file are script errors.
    int Read(CScriptReader& reader);
    /// "control" while the controller is a character; an empty block otherwise.
    CLSList* Write() override;

    /// The country in the papal slot; null when none exists.
    static CTQCountry* GetPapalCountry();
    /// The papal country's ruler; null when he has none or there is no papal country.
    /// It changes nothing.
    CCharacter* GetPope() const;
    /// The character the controller's id names; null when it names none.
    CCharacter* GetController() const;
    CTQID GetControllerId() const { return controller_; }

    /// On the authoritative machine, asks that the papacy's controller become the first
    /// of the pope's heirs under semi-salic primogeniture who is a living Catholic
    /// feudal ruler, neither reserved, excommunicated nor heretic; failing him, the
    /// most pious such ruler of the world; failing him, nobody. Other machines wait
    /// for the event.
    void UpdateController();
    /// Asks the character server that the character (null: nobody) control the papacy.
    static void PostSetPapalControllerEvent(const CCharacter* character);

    /// The id of the best candidate to become pope, the null id when there is none: the
    /// unmarried adult Catholic men of the papal court who rule nothing and the plain courtiers of
    /// the controller's court who lead no troops, none excommunicated or heretic. They
    /// rank by piety + 5 x intrigue + 2 x diplomacy + power rating, times 0.8 for a
    /// chaplain and then times 10 for a clerical education; of equals, the first listed.
    CTQID ElectPope();
    /// Up to three of those who may follow the pope, the best first (as ElectPope ranks
    /// them): the Catholic men
    /// who rule the church's realms or serve as chaplains, the papal court and the
    /// controller's courtiers; never the pope himself nor the excommunicated.
    CList<CRef<CCharacter>> GetPopeHeirs();

private:
    /// Without a papal country there is nothing to control: the controller goes. A step
    /// of choosing the controller and of naming the pope's heirs, never of a question.
    void ForgetControllerWithoutPapalCountry();

    CTQID controller_;
};

/// The papacy of the running game; null while none exists.
CPapacy* GetPapacy();
/// Makes the papacy of a game, deleting any earlier one, gives it its fixed id and
/// plugs it into the router's system receivers.
CPapacy* CreatePapacy();
/// Unplugs and deletes the papacy, which gives up its id, and clears the pointer.
void DeletePapacy();

/** @file CActionWindowActions.cpp The action window's 18 actions, made in member order with their texts looked up once. */
#include "windows/CActionWindow.h"

#include "data/CNewText.h"
#include "windows/CAction.h"
#include "windows/CAssassinAction.h"
#include "windows/CClaimTitleAction.h"
#include "windows/CCreateBishopryAction.h"
#include "windows/CDeclareWarAction.h"
#include "windows/CExcommunicateAction.h"
#include "windows/CGrabTitleAction.h"
#include "windows/CGrandMobilizationAction.h"
#include "windows/CGrantTitleAction.h"
#include "windows/CMarriageAction.h"
#include "windows/CMobilizeHostAction.h"
#include "windows/COfferAllianceAction.h"
#include "windows/CPledgeAllegienceAction.h"
#include "windows/CRevokeExcommunicationAction.h"
#include "windows/CRevokeTitleAction.h"
#include "windows/CSendGiftAction.h"
#include "windows/CSimpleAction.h"
#include "windows/CSueForPeaceAction.h"
#include "windows/CUsurpTitleAction.h"
#include "windows/CVassalizeAction.h"

#include <memory>

namespace {

// Builds the complete set of actions the window keeps, one object for each place of ActionIndex.
// The array is filled by position alone, so the enum in the header and the initialiser below must
// change together. Each object gets its name, and some also a description, through LookupText
// while it is constructed. What the arguments after the name mean depends on the class: several
// take an icon file and this plate, while the mobilization and vassalization actions take a
// description in the plate's place. Classes given only a name, such as CAssassinAction, supply
// their pictures themselves.
constexpr const char* kPlate = CSimpleAction::kPlateFile;

} // namespace

// Nothing but the order ties an object to its enumerator: kGrabTitle is 9, so the tenth entry must
// be the CGrabTitleAction. Swapping two entries still compiles, because every pointer converts to
// std::unique_ptr<CAction>, but GetAction would then return the wrong action. An entry too many
// fails to compile, whereas one too few leaves a null pointer in the last place, which GetAction
// would dereference. Two bitmaps serve two actions each, action_mobilize for both mobilizations
// and action_vassalize also for granting a title, so a new picture under either name changes both.
CActionWindow::Actions CActionWindow::MakeActions()
{
    // One line an action, in member order: the list offers them by their places.
    return Actions{
        std::make_unique<CMobilizeHostAction>(LookupText("IW_MOBILIZE_HOST"), "gfx\\interface\\action_mobilize.bmp",
                                              LookupText("IW_MOBILIZE_HOST_DESC")),
        std::make_unique<CGrandMobilizationAction>(LookupText("IW_GRAND_MOBILZATION"),
                                                   "gfx\\interface\\action_mobilize.bmp",
                                                   LookupText("IW_GRAND_MOBILZATION_DESC")),
        std::make_unique<CVassalizeAction>(LookupText("IW_OFFER_VASSALIZATION"),
                                           "gfx\\interface\\action_vassalize.bmp",
                                           LookupText("IW_OFFER_VASSALIZATION_DESC")),
        std::make_unique<CPledgeAllegienceAction>(LookupText("IW_PLEDGE_ALLEGIENCE"), LookupText("IW_PLEDGE_ALLEGIENCE_DESC")),
        std::make_unique<CMarriageAction>(LookupText("IW_OFFER_MARRIAGE"), "gfx\\interface\\action_marriage.bmp",
                                          kPlate),
        std::make_unique<CAssassinAction>(LookupText("IW_SEND_ASSASSIN")),
        std::make_unique<CDeclareWarAction>(LookupText("IW_DECLARE_WAR")),
        std::make_unique<CRevokeTitleAction>(LookupText("IW_REVOKE_TITLE"), "gfx\\interface\\action_revoketitle.bmp",
                                             kPlate),
        std::make_unique<CGrantTitleAction>(LookupText("IW_GRANT_TITLE"), "gfx\\interface\\action_vassalize.bmp",
                                            kPlate),
        std::make_unique<CGrabTitleAction>(LookupText("IW_GRAB_TITLE"), "gfx\\interface\\action_grab.bmp", kPlate),
        std::make_unique<CUsurpTitleAction>(LookupText("IW_USURP_TITLE"), "gfx\\interface\\action_usurp.bmp", kPlate),
        std::make_unique<CCreateBishopryAction>(LookupText("IW_CREATE_BISHOPRY")),
        std::make_unique<CClaimTitleAction>(LookupText("IW_CLAIM_TITLE")),
        std::make_unique<CSendGiftAction>(LookupText("IW_SEND_GIFT"), "gfx\\interface\\action_gift.bmp", kPlate),
        std::make_unique<COfferAllianceAction>(LookupText("IW_OFFER_ALLIANCE"), "gfx\\interface\\action_treaty.bmp",
                                               kPlate),
        std::make_unique<CSueForPeaceAction>(LookupText("IW_SUE_FOR_PEACE")),
        std::make_unique<CExcommunicateAction>(LookupText("IW_EXCOMMUNICATE"),
                                               "gfx\\interface\\action_excommunicate.bmp", kPlate),
        std::make_unique<CRevokeExcommunicationAction>(LookupText("IW_REVOKE_EXCOMMUNICATION"),
                                                       "gfx\\interface\\action_revoke_excommunication.bmp", kPlate),
    };
}

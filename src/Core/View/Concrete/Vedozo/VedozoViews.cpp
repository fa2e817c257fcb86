/*
 * Ties each view name of the race to the component class that drives it and to the look it is
 * loaded from. The pairs have the form that ViewGenerator keeps in its map by name, so a name
 * missing here and in its other lists cannot be loaded.
 */
#include "Core/View/Concrete/Vedozo/VedozoViews.h"

#include "Core/View/Concrete/Game/BasicPlayerRackView.h"
#include "Core/View/Concrete/MonoView.h"
#include "Core/View/Concrete/Vedozo/VedozoAnnouncementPopupView.h"
#include "Core/View/Concrete/Vedozo/VedozoBaseGameUIView.h"
#include "Core/View/Concrete/Vedozo/VedozoGameEndPopUpView.h"
#include "Core/View/Concrete/Vedozo/VedozoGameUIView.h"
#include "Core/View/Concrete/Vedozo/VedozoLobbyView.h"
#include "Core/View/Concrete/Vedozo/VedozoMatchMakeView.h"
#include "Core/View/Concrete/Vedozo/VedozoPopupView.h"
#include "Core/View/Concrete/Vedozo/VedozoRulesView.h"
#include "Core/View/Concrete/Vedozo/VedozoTutorialView.h"

namespace Quadrel::Core {

std::vector<ViewRefPair> VedozoViews()
{
    // Marks the rack as a world view, which ViewGenerator then loads into world space even when it
    // is asked for through GetView.
    constexpr bool inWorld = true;
    // View name and look are matched by hand and may differ, as with VedozoTutorial and
    // "VedozoTutorialView". The last entry needs no class of its own and uses plain MonoView.
    return {
        // The local player's rack is the ordinary one.
        {ViewName::VedozoRack, ViewOf<BasicPlayerRackView>("Game", "Rack", inWorld)},
        {ViewName::VedozoGameBase, ViewOf<VedozoBaseGameUIView>("Vedozo", "VedozoGameBase")},
        {ViewName::VedozoGameView, ViewOf<VedozoGameUIView>("Vedozo", "VedozoGameView")},
        {ViewName::VedozoGameEndView, ViewOf<VedozoGameEndPopUpView>("Vedozo", "VedozoGameEndView")},
        {ViewName::VedozoPopupView, ViewOf<VedozoPopupView>("Vedozo", "VedozoPopupView")},
        {ViewName::VedozoLobbyView, ViewOf<VedozoLobbyView>("Vedozo", "VedozoLobbyView")},
        {ViewName::VedozoMatchMakeView, ViewOf<VedozoMatchMakeView>("Vedozo", "VedozoMatchMakeView")},
        {ViewName::VedozoRulesView, ViewOf<VedozoRulesView>("Vedozo", "VedozoRulesView")},
        {ViewName::VedozoTutorial, ViewOf<VedozoTutorialView>("Vedozo", "VedozoTutorialView")},
        {ViewName::VedozoAnnouncement, ViewOf<VedozoAnnouncementPopupView>("Vedozo", "VedozoAnnouncementView")},
        {ViewName::VedozoFinalPrizeAnim, ViewOf<MonoView>("Vedozo", "VedozoFinalPrizeAnim")},
    };
}

} // namespace Quadrel::Core

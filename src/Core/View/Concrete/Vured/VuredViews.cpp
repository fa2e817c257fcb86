/*
 * Builds the table that ties each view name of the mode to the class that runs it and the QML it
 * is drawn with. Two entries reuse general classes, the rack and the popup, and the rest have
 * classes of their own. A new view of the mode needs its entry here.
 */
#include "Core/View/Concrete/Vured/VuredViews.h"

#include "Core/View/Concrete/BasicPopupView.h"
#include "Core/View/Concrete/Game/BasicPlayerRackView.h"
#include "Core/View/Concrete/Vured/VuredGameBaseUIView.h"
#include "Core/View/Concrete/Vured/VuredGameEndPopup.h"
#include "Core/View/Concrete/Vured/VuredGameUIView.h"
#include "Core/View/Concrete/Vured/VuredInfoView.h"
#include "Core/View/Concrete/Vured/VuredLobbyView.h"
#include "Core/View/Concrete/Vured/VuredTutorialView.h"

namespace Quadrel::Core {

std::vector<ViewRefPair> VuredViews()
{
    // Passed for the rack alone; the other entries leave this argument at its default.
    constexpr bool inWorld = true;
    return {
        // The local player's rack is the ordinary one.
        {ViewName::VuredRack, ViewOf<BasicPlayerRackView>("Game", "Rack", inWorld)},
        // The mode's message popups are the generic popup in the mode's looks.
        {ViewName::VuredPopupView, ViewOf<BasicPopupView>("Vured", "VuredPopupView")},
        {ViewName::VuredLobbyView, ViewOf<VuredLobbyView>("Vured", "VuredLobbyView")},
        {ViewName::VuredInfoView, ViewOf<VuredInfoView>("Vured", "VuredInfoView")},
        {ViewName::VuredTutorialView, ViewOf<VuredTutorialView>("Vured", "VuredTutorialView")},
        {ViewName::VuredGameBase, ViewOf<VuredGameBaseUIView>("Vured", "VuredGameBase")},
        {ViewName::VuredGameView, ViewOf<VuredGameUIView>("Vured", "VuredGameView")},
        {ViewName::VuredEndGamePopup, ViewOf<VuredGameEndPopup>("Vured", "VuredEndGamePopup")},
    };
}

} // namespace Quadrel::Core

#include "Core/View/Concrete/Vured/VuredViews.h"

#include "Core/View/Concrete/Vured/VuredInfoViews.h"
#include "Core/View/Concrete/Vured/VuredLobbyView.h"
#include "Core/View/Concrete/Vured/VuredTableViews.h"

namespace Quadrel::Core {

std::vector<ViewRefPair> VuredViews()
{
    return {
        {ViewName::VuredLobbyView, ViewOf<VuredLobbyView>("Vured", "VuredLobbyView")},
        {ViewName::VuredInfoView, ViewOf<VuredInfoView>("Vured", "VuredInfoView")},
        {ViewName::VuredTutorialView, ViewOf<VuredTutorialView>("Vured", "VuredTutorialView")},
        {ViewName::VuredGameBase, ViewOf<VuredGameBaseUIView>("Vured", "VuredGameBase")},
        {ViewName::VuredGameView, ViewOf<VuredGameUIView>("Vured", "VuredGameView")},
        {ViewName::VuredEndGamePopup, ViewOf<VuredGameEndPopup>("Vured", "VuredEndGamePopup")},
    };
}

} // namespace Quadrel::Core

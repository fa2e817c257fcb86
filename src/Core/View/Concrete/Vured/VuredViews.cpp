#include "Core/View/Concrete/Vured/VuredViews.h"

#include "Core/View/Concrete/Vured/VuredInfoViews.h"
#include "Core/View/Concrete/Vured/VuredLobbyView.h"

namespace Quadrel::Core {

std::vector<ViewRefPair> VuredViews()
{
    return {
        {ViewName::VuredLobbyView, ViewOf<VuredLobbyView>("Vured", "VuredLobbyView")},
        {ViewName::VuredInfoView, ViewOf<VuredInfoView>("Vured", "VuredInfoView")},
        {ViewName::VuredTutorialView, ViewOf<VuredTutorialView>("Vured", "VuredTutorialView")},
    };
}

} // namespace Quadrel::Core

#include "Core/View/Concrete/Vedozo/VedozoViews.h"

#include "Core/View/Concrete/MonoView.h"
#include "Core/View/Concrete/Vedozo/VedozoLobbyView.h"
#include "Core/View/Concrete/Vedozo/VedozoPopupView.h"

namespace Quadrel::Core {

std::vector<ViewRefPair> VedozoViews()
{
    return {
        {ViewName::VedozoPopupView, ViewOf<VedozoPopupView>("Vedozo", "VedozoPopupView")},
        {ViewName::VedozoLobbyView, ViewOf<VedozoLobbyView>("Vedozo", "VedozoLobbyView")},
        {ViewName::VedozoFinalPrizeAnim, ViewOf<MonoView>("Vedozo", "VedozoFinalPrizeAnim")},
    };
}

} // namespace Quadrel::Core

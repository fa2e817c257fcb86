/*
 * Builds the table that links the privacy view names to their view classes.
 */
#include "Core/View/Concrete/Privacy/PrivacyViews.h"

#include "Core/View/Concrete/Privacy/AgeGateView.h"
#include "Core/View/Concrete/Privacy/DeleteRequestPopupView.h"
#include "Core/View/Concrete/Privacy/GdprPopupView.h"
#include "Core/View/Concrete/Privacy/SuspendedPopupView.h"
#include "Core/View/Concrete/Privacy/VppaPopupView.h"

namespace Quadrel::Core {

std::vector<ViewRefPair> PrivacyViews()
{
    // The second string need not match the enumerator: VppaView goes with "VppaPopup". A new
    // privacy popup needs its own entry here; the ban notice is not in this list.
    return {
        {ViewName::AgeGatePopup, ViewOf<AgeGateView>("Privacy", "AgeGatePopup")},
        {ViewName::VppaView, ViewOf<VppaPopupView>("Privacy", "VppaPopup")},
        {ViewName::SuspendedView, ViewOf<SuspendedPopupView>("Privacy", "SuspendedPopup")},
        {ViewName::DeleteRequestView, ViewOf<DeleteRequestPopupView>("Privacy", "DeleteRequestPopup")},
        {ViewName::GdprView, ViewOf<GdprPopupView>("Privacy", "GdprPopup")},
    };
}

} // namespace Quadrel::Core

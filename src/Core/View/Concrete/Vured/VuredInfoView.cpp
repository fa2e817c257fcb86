/*
 * Fills the page with the Vured rules: Awake runs the base page's set-up and then lets the
 * scroller's touch area hand the pointer to Qt, and SetInfoText sets the rules as markup.
 */
#include "Core/View/Concrete/Vured/VuredInfoView.h"

#include "Core/Utils/Util.h"
#include "Engine/Buttons/UiButton.h"
#include "Platform/Quick/ItemTouchArea.h"
#include "Platform/Quick/Text.h"
#include "Platform/Quick/Views.h"
#include "Platform/Scene/Node.h"

namespace Quadrel::Core {

void VuredInfoView::Awake()
{
    VuredPageView::Awake();
    // The rules scroll under the finger.
    Platform::AddTouchTarget(GetNode(), Field("infoScroller")).Get<Platform::ItemTouchArea>()->PassPointerToQt = true;
}

void VuredInfoView::SetInfoText(const std::string& rules)
{
    Platform::SetMarkup(Field("infoText"), rules);
}

} // namespace Quadrel::Core

/*
 * Wires the scrolling list and the close button in one shared Awake, which the rules and tutorial
 * pages run before they put in their own localized texts.
 */
#include "Core/View/Concrete/Vedozo/VedozoPageViews.h"

#include "Core/Utils/Util.h"
#include "Engine/Buttons/UiButton.h"
#include "Platform/Quick/Text.h"
#include "Platform/Quick/Views.h"
#include "Platform/Scene/Node.h"

namespace Quadrel::Core {

void VedozoPageView::Awake()
{
    MonoView::Awake();
    // The list first, so that the close button attached after it lies above it.
    Platform::AddTouchTarget(GetNode(), Field(ListField())).Get<Platform::ItemTouchArea>()->PassPointerToQt = true;
    // The listener is looked up at each press, so one set after Awake is still told, and a press
    // without a living listener does nothing.
    Engine::UiButton::Attach(GetNode(), Field("closeButton")).AddOnClickListener(Weak(this, [this] {
        if (const auto listener = _listener.Lock())
            listener->OnCloseButtonPressed();
    }));
}

void VedozoRulesView::Awake()
{
    VedozoPageView::Awake();
    Platform::SetPlainText(Field("titleText"), Util::Localized("vedozo_rules_title"));
    Platform::SetMarkup(Field("rulesText"), Util::Localized("vedozo_rules_text"));
}

void VedozoTutorialView::Awake()
{
    VedozoPageView::Awake();
    Platform::SetPlainText(Field("titleText"), Util::Localized("vedozo_tutorial_title"));
    // Pages count from 1: page 2 puts the text of key `vedozo_tutorial_2` into the field
    // `page2Text`.
    for (int page = 1; page <= Pages; ++page)
        Platform::SetPlainText(Field(Runtime::Format("page{0}Text", page).c_str()),
                               Util::Localized(Runtime::Format("vedozo_tutorial_{0}", page)));
}

} // namespace Quadrel::Core

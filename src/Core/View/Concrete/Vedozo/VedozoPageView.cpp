#include "Core/View/Concrete/Vedozo/VedozoPageView.h"

#include "Core/Utils/Util.h"
#include "Engine/Buttons/UiButton.h"
#include "Platform/Quick/ItemTouchArea.h"
#include "Platform/Quick/Views.h"
#include "Platform/Scene/Node.h"

namespace Quadrel::Core {

void VedozoPageView::Awake()
{
    MonoView::Awake();
    // The list first, so that the close button attached after it lies above it.
    Platform::AddTouchTarget(GetNode(), Field(ListField())).Get<Platform::ItemTouchArea>()->PassPointerToQt = true;
    Engine::UiButton::Attach(GetNode(), Field("closeButton")).AddOnClickListener(Weak(this, [this] { PressClose(); }));
}

void VedozoPageView::PressClose()
{
    if (const auto listener = _listener.Lock())
        listener->OnCloseButtonPressed();
}

} // namespace Quadrel::Core

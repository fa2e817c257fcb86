/*
 * Adds the chat button to the shared table HUD; a press goes to the listener if it is still alive.
 */
#include "Core/View/Concrete/Vedozo/VedozoGameUIView.h"

#include "Engine/Buttons/UiButton.h"
#include "Platform/Scene/Node.h"

namespace Quadrel::Core {

void VedozoGameUIView::Awake()
{
    BaseGameUIView::Awake();
    Engine::UiButton::Attach(GetNode(), Field("chatButton")).AddOnClickListener(Weak(this, [this] {
        if (const auto listener = _listener.Lock())
            listener->OnChatPressed();
    }));
}

} // namespace Quadrel::Core

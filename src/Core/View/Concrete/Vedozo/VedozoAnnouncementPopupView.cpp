/*
 * Wires the popup's two buttons to its listener and writes its localized texts, once, in Awake. A
 * press goes through a weak handle to whichever listener is set at that moment.
 */
#include "Core/View/Concrete/Vedozo/VedozoAnnouncementPopupView.h"

#include "Core/Utils/Util.h"
#include "Engine/Buttons/UiButton.h"
#include "Platform/Quick/Text.h"
#include "Platform/Scene/Node.h"

namespace Quadrel::Core {

void VedozoAnnouncementPopupView::Awake()
{
    MonoView::Awake();
    // The listener is locked at press time, so SetListener may come after Awake, and a press
    // without a live listener does nothing.
    const auto attach = [this](const char* field, void (IVedozoAnnouncementListener::*report)()) {
        auto& button = Engine::UiButton::Attach(GetNode(), Field(field));
        button.AddOnClickListener(Weak(this, [this, report] {
            if (const auto listener = _listener.Lock())
                ((*listener).*report)();
        }));
        return &button;
    };
    attach("closeButton", &IVedozoAnnouncementListener::OnCloseButtonPressed);
    attach("playNowButton", &IVedozoAnnouncementListener::OnPlayNowButtonPressed)
        ->Item()
        ->setProperty("text", QString::fromStdString(Util::Localized("vedozo_play_button")));
    Platform::SetPlainText(Field("titleText"), Util::Localized("vedozo_announcement_title"));
    Platform::SetPlainText(Field("messageText"), Util::Localized("vedozo_announcement_text"));
}

} // namespace Quadrel::Core

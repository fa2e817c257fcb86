#pragma once

#include "Core/Utils/Util.h"
#include "Engine/Buttons/UiButton.h"
#include "Runtime/Handle.h"
#include "Runtime/Object.h"

#include <QQuickItem>

namespace Quadrel::Core::PrivacyParts {

/// Makes `item` a button on `node` whose press calls the listener's `press` while `owner` lives; with `textKey`, the
/// button shows that text in the player's language.
template <class Listener>
void AttachButton(Platform::Node& node, QQuickItem& item, const char* textKey, const Object* owner,
                  const Handle<Listener>& listener, void (Listener::*press)())
{
    auto& button = Engine::UiButton::Attach(node, item);
    if (textKey)
        button.Item()->setProperty("text", QString::fromStdString(Util::Localized(textKey)));
    button.AddOnClickListener(Weak(owner, [&listener, press] {
        if (const auto held = listener.Lock())
            (held.get()->*press)();
    }));
}

} // namespace Quadrel::Core::PrivacyParts

/*
 * Sets the deletion notice's localized texts and wires its one button to the listener, all in
 * Awake.
 */
#include "Core/View/Concrete/Privacy/DeleteRequestPopupView.h"

#include "Core/Utils/Util.h"
#include "Core/View/Concrete/ItemParts.h"
#include "Core/View/Concrete/Privacy/PrivacyParts.h"
#include "Engine/Buttons/UiButton.h"
#include "Platform/Quick/Text.h"
#include "Platform/Scene/Node.h"
#include "Runtime/Format.h"

#include <QQuickItem>

namespace Quadrel::Core {

using namespace ItemParts;
using namespace PrivacyParts;

void DeleteRequestPopupView::Awake()
{
    MonoView::Awake();
    SetText(OptionalField("titleText"), Util::Localized("delete_request_popup_title"));
    SetText(OptionalField("messageText"), Util::Localized("delete_request_popup_message"));
    // The press keeps a reference to `_listener` and locks it when pressed, so a listener set
    // later is the one called; `this` as owner bounds that reference.
    AttachButton(GetNode(), Field("controlButton"), "delete_request_popup_button", this, _listener,
                 &IDeleteRequestPopupListener::OnControlButtonClicked);
}

} // namespace Quadrel::Core

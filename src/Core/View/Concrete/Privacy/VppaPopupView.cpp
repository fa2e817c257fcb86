/*
 * Wires the accept button of the video-privacy dialog in Awake and takes all its wording from the
 * caller through SetMessage.
 */
#include "Core/View/Concrete/Privacy/VppaPopupView.h"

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

void VppaPopupView::Awake()
{
    MonoView::Awake();
    // Passes `_listener` by reference, so the listener present at the press is the one told.
    AttachButton(GetNode(), Field("acceptButton"), nullptr, this, _listener, &IVppaListener::OnAcceptButtonPressed);
}

// Replaces title, message and button caption together; an empty `acceptText` leaves the button
// without a caption.
void VppaPopupView::SetMessage(const std::string& title, const std::string& message, const std::string& acceptText)
{
    SetText(OptionalField("titleText"), title);
    SetText(OptionalField("messageText"), message);
    Field("acceptButton").setProperty("text", QString::fromStdString(acceptText));
}

} // namespace Quadrel::Core

/*
 * Forwards the progress dialog to the native companion; the message is read at the moment of
 * `Show`, so a later `SetMessage` counts from the next `Show`.
 */
#include "Packages/CorvaneAds/Managed/PlatformProgressDialog.h"

#include "Packages/CorvaneAds/Engine/UniZuvaNativeInterface.h"

namespace Corvane::Ads::Managed {

void PlatformProgressDialog::Show()
{
    UniZuvaNativeInterface::ShowProgressDialog(_message);
}

void PlatformProgressDialog::Dismiss()
{
    UniZuvaNativeInterface::DismissProgressDialog();
}

} // namespace Corvane::Ads::Managed

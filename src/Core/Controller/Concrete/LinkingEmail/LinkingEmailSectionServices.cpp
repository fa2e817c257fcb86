/*
 * Wraps the loading overlay and the two legal tracking events so that the sections can call them
 * without null checks. A missing service turns the call into nothing, which lets a section run
 * without tracking or overlay.
 */
#include "Core/Controller/Concrete/LinkingEmail/LinkingEmailSectionServices.h"

#include "Core/Logging/Logger.h"
#include "Core/Model/BasicPopupModel.h"
#include "Core/Model/Currency/CurrencyAnimation.h"
#include "Core/Model/Settings/SettingsModel.h"
#include "Core/Model/UserModel.h"
#include "Core/Preferences/IPrefs.h"
#include "Core/Service/Audio/IAudioController.h"
#include "Core/Service/CurrencyAnimation/ICurrencyAnimationService.h"
#include "Core/Service/LinkingEmail/ILinkingEmailAnalytics.h"
#include "Core/Service/LinkingEmail/ILinkingEmailService.h"
#include "Core/Service/Loading/ILoadingController.h"
#include "Core/Service/Optimization/OptimizationService.h"
#include "Core/Service/Popup/IBasicPopupManager.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Core/Utils/Constants.h"
#include "Core/Utils/ResultOr.h"
#include "Core/Utils/Util.h"
#include "Platform/Host/Services.h"
#include "Platform/Host/Settings.h"
#include "Runtime/Enum.h"
#include "Runtime/Exception.h"

namespace Quadrel::Core {

// Can be const although it changes the overlay, because a const shared_ptr still gives access to a
// non-const object. Each way out of a section's coroutine needs a matching HideLoading, or the
// overlay stays up.
void LinkingEmailSectionServices::ShowLoading() const
{
    if (Loading)
        Loading->Show();
}

// OnStateEnter of the enter-e-mail section calls this without a ShowLoading of its own before it.
void LinkingEmailSectionServices::HideLoading() const
{
    if (Loading)
        Loading->Hide();
}

// The family is passed on even when empty; the sections fill it with the error code on a failure.
void LinkingEmailSectionServices::LegalEnterEmail(const std::string& word, const std::string& family) const
{
    if (Analytics)
        Analytics->TriggerLegalEnterEmailEvent(word, family);
}

void LinkingEmailSectionServices::LegalVerification(const std::string& word, const std::string& family) const
{
    if (Analytics)
        Analytics->TriggerLegalVerificationEvent(word, family);
}

} // namespace Quadrel::Core

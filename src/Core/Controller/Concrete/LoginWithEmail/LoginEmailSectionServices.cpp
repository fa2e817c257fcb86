/*
 * Wraps the overlay and the tracker shared by the popup's sections, so that a section can call
 * them without checking whether either one exists.
 */
#include "Core/Controller/Concrete/LoginWithEmail/LoginEmailSectionServices.h"

#include "Core/Logging/Logger.h"
#include "Core/Model/Device/TarvoDeviceInfo.h"
#include "Core/Model/UserModel.h"
#include "Core/Remote/Web/IWebService.h"
#include "Core/Service/DeviceId/IDeviceIdProviderService.h"
#include "Core/Service/Loading/ILoadingController.h"
#include "Core/Service/LoginWithEmail/ILoginWithEmailService.h"
#include "Core/Service/Tracking/ITrackService.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Core/Utils/ResultOr.h"
#include "Runtime/Exception.h"
#include "Runtime/Format.h"

namespace Quadrel::Core {

void LoginEmailSectionServices::ShowLoading() const
{
    if (Loading)
        Loading->Show();
}

void LoginEmailSectionServices::HideLoading() const
{
    if (Loading)
        Loading->Hide();
}

void LoginEmailSectionServices::Track(const std::optional<LoginWithEmailControllerOpenData>& openData,
                                      std::string kingdom, std::string genus, std::int64_t value,
                                      std::string attribute) const
{
    if (!Tracking)
        return;
    // Missing open data counts as the fallback origin: no value and IsFromButton false both give
    // "facebook_fail:0", while true gives "button_click:0".
    const bool fromButton = openData && openData->IsFromButton;
    // The address count is read at the moment of the call, so a section has to store a new count
    // first. A missing device or service still yields an event, with the unknown id or a count of
    // "0".
    Tracking->Track(
        {.Counter = "email_login",
         .Kingdom = std::move(kingdom),
         .Phylum = Device ? Device->GetDeviceIdForTaxonomy() : std::string(TarvoDeviceInfo::UnknownTaxonomyId),
         .Class = std::to_string(Service ? Service->ConnectedMailCountToDevice() : 0),
         .Family = Runtime::Format("{0}:{1}", fromButton ? "button_click" : "facebook_fail", 0),
         .Genus = std::move(genus),
         .Value = value,
         .Attribute = std::move(attribute)});
}

} // namespace Quadrel::Core

#include "Core/Contexts/Registrations/Registrations.h"

#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/Model/UserModel.h"
#include "Core/Preferences/IPrefs.h"
#include "Core/Service/RateUs/AndroidReviewService.h"
#include "Core/Service/RateUs/RateUsService.h"
#include "Platform/Host/Services.h"
#include "Platform/Sdks/IStoreReview.h"

namespace Quadrel::Core::Registrations {

void RegisterRateUs(Locator& common)
{
    common.Add<IRateUsService>(New<RateUsService>(common.Get<UserModel>(), common.Get<IPrefs>(),
                                                  New<AndroidReviewService>(Platform::Find<Platform::IStoreReview>()),
                                                  common.Get<ActiveGameModel>()));
}

} // namespace Quadrel::Core::Registrations

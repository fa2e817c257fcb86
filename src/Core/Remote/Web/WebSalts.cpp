/*
 * Reads the salts from the packaged settings under the names that WebSalts declares. The
 * designated initializers must stay in the order of the fields, as C++ requires.
 */
#include "Core/Remote/Web/WebSalts.h"

#include "Platform/Host/Settings.h"

namespace Quadrel::Core {

WebSalts WebSalts::FromSettings(const Platform::Settings& settings)
{
    return {
        .Login = settings.GetString(LoginSetting),
        .PaymentInfo = settings.GetString(PaymentInfoSetting),
        .GiftLink = settings.GetString(GiftLinkSetting),
        .Partner = settings.GetString(PartnerSetting),
        .Feedback = settings.GetString(FeedbackSetting),
        .Report = settings.GetString(ReportSetting),
    };
}

} // namespace Quadrel::Core

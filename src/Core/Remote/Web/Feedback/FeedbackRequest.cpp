#include "Core/Remote/Web/Feedback/FeedbackRequest.h"

#include "Core/Utils/Util.h"

namespace Quadrel::Core {

FeedbackRequest::FeedbackRequest(const Form& form, const std::string& salt) :
    FormRequest("feedback"), _deviceType(form.DeviceType)
{
    const std::string time = std::to_string(form.UnixSeconds);
    AddParameter("uid", form.UserId);
    AddParameter("time", time);
    AddParameter("hash", Util::Md5(form.UserId + time + salt));
    AddParameter("email", form.Email);
    AddParameter("user_message", form.SupportMessage);
    AddParameter("client_app_version", form.ClientAppVersion);
    AddParameter("origin", form.Origin);
}

WebUrlBuilder FeedbackRequest::GetUrlBuilder(const std::string& baseUrl) const
{
    auto builder = FormRequest::GetUrlBuilder(baseUrl);
    builder.AddParameter("type", _deviceType);
    return builder;
}

} // namespace Quadrel::Core

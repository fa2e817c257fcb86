/*
 * Fills the form that reports a player and signs it with a digest.
 */
#include "Core/Remote/Web/Feedback/ReportRequest.h"

#include "Core/Utils/Util.h"

namespace Quadrel::Core {

ReportRequest::ReportRequest(const ReportData& data, const std::string& salt, std::int64_t unixSeconds) :
    FormRequest("feedback/report/profile")
{
    AddParameter("myUserId", data.MyUserId);
    AddParameter("userId", data.UserId);
    AddParameter("categoryId", data.CategoryId);
    AddParameter("messageTxt", data.MessageTxt);
    AddParameter("chatStr", data.ChatStr);
    AddParameter("t", unixSeconds);
    // The digest must use the same time that is sent as "t". User "17", salt "s" and time 100 hash
    // the text "17s100".
    AddParameter("hash", Util::Md5(data.MyUserId + salt + std::to_string(unixSeconds)));
}

} // namespace Quadrel::Core

#include "Core/Model/Feedback/FeedbackModel.h"

#include <regex>

namespace Quadrel::Core {

bool FeedbackModel::SetEmailAndMessage(std::string email, std::string message, bool isAuto)
{
    static const std::regex address(".+@.+[.].+");
    if (!isAuto && (!std::regex_search(email, address) || message.size() < MinimumMessageLength))
        return false;
    Email = std::move(email);
    Message = std::move(message);
    return true;
}

void FeedbackModel::Clear()
{
    Origin.clear();
    Email.clear();
    Message.clear();
    ScreenShotBytes.reset();
}

} // namespace Quadrel::Core

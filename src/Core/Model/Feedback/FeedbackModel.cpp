#include "Core/Model/Feedback/FeedbackModel.h"

#include "Runtime/Strings.h"

#include <regex>

namespace Quadrel::Core {

namespace {

/// The length of a text as the forms count it: in UTF-16 units, so that a Turkish letter counts once, not twice.
std::size_t FormLength(std::string_view text)
{
    std::size_t units = 0;
    while (!text.empty())
        units += Runtime::TakeCodePoint(text) > 0xFFFF ? 2 : 1;
    return units;
}

} // namespace

bool FeedbackModel::IsAddress(const std::string& email)
{
    static const std::regex address(".+@.+[.].+");
    return std::regex_search(email, address);
}

bool FeedbackModel::IsLongEnough(std::string_view message)
{
    return FormLength(message) >= MinimumMessageLength;
}

bool FeedbackModel::SetEmailAndMessage(std::string email, std::string message, bool isAuto)
{
    if (!isAuto && (!IsAddress(email) || !IsLongEnough(message)))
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

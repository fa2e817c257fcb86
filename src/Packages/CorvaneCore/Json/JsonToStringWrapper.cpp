#include "Packages/CorvaneCore/Json/JsonToStringWrapper.h"

#include <istream>

namespace Corvane::Core {

std::string JsonToStringWrapper::ToString() const
{
    return Json::SerializeHumanReadable(Json);
}

} // namespace Corvane::Core

#include "Packages/CorvaneCore/Text/CultureUtil.h"

#include "Runtime/Exception.h"
#include "Runtime/Strings.h"

namespace Corvane::Core {

Culture CultureUtil::GetCultureInfo(std::string_view languageCode)
{
    const std::string language = ToLower(languageCode.substr(0, languageCode.find_first_of("-_")));
    if (languageCode.empty())
        return Culture::Invariant;
    if (language == "tr")
        return Culture::Turkish;
    if (language == "en")
        return Culture::English;
    throw ArgumentException(Format("Culture is not supported: {0}", languageCode));
}

} // namespace Corvane::Core

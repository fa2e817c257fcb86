/*
 * Extracts a link's query parameters at construction, putting a question mark before the query
 * text handed to Util::ParseQueryString.
 */
#include "Core/Utils/Events/DeepLinkEvent.h"

#include "Core/Utils/Util.h"
#include "Platform/Net/Uri.h"

namespace Quadrel::Core {

DeepLinkEvent::DeepLinkEvent(const std::optional<std::string>& url)
{
    if (!url || url->empty())
        return;
    const auto uri = Platform::Uri::TryParse(*url);
    if (!uri || uri->Query.empty())
        return;
    _deepLinkParams = Util::ParseQueryString("?" + uri->Query);
}

} // namespace Quadrel::Core

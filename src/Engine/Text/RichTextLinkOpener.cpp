/*
 * Looks up the link at the click position and opens it only if its scheme passes the check.
 */
#include "Engine/Text/RichTextLinkOpener.h"

#include "Platform/Host/UrlOpener.h"
#include "Platform/Net/Uri.h"
#include "Platform/Quick/Text.h"
#include "Runtime/DateTime.h"

#include <charconv>

namespace Quadrel::Engine {

bool RichTextLinkOpener::IsOpenable(std::string_view link)
{
    const auto uri = Platform::Uri::TryParse(link);
    // This is a list of what is allowed: an address that does not parse, or has another scheme
    // such as file, gives false.
    return uri && (uri->Scheme == "http" || uri->Scheme == "https" || uri->Scheme == "mailto");
}

void RichTextLinkOpener::OnPointerClick(const Platform::PointerEvent& event)
{
    if (!_label)
        return;
    const auto link = Platform::LinkAt(*_label, event.Position);
    if (link && IsOpenable(*link))
        Platform::OpenUrl(*link);
}

} // namespace Quadrel::Engine

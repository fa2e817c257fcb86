/*
 * Looks up the link at the click position and raises it as an event; a click that hits no link
 * raises nothing.
 */
#include "Engine/Text/RichTextLinker.h"

#include "Platform/Quick/Text.h"

#include <charconv>

namespace Quadrel::Engine {

void RichTextLinker::OnPointerClick(const Platform::PointerEvent& event)
{
    if (!_linkLabel)
        return;
    if (const auto link = Platform::LinkAt(*_linkLabel, event.Position))
        OnClickedEvent.Raise(*link);
}

} // namespace Quadrel::Engine

#pragma once

#include "Engine/Text/RichTextLinkOpener.h"

namespace Quadrel::Core {

/// The clickable links of a label open as web or mail addresses; the widget kit's opener is that component.
using HyperlinkText = Engine::RichTextLinkOpener;

} // namespace Quadrel::Core

#pragma once

#include "Core/View/Interface/IView.h"

namespace Quadrel::Core {

/// Marks the HUD of any kind of table.
class IBaseGameUIView : public virtual IView
{};

} // namespace Quadrel::Core

#pragma once

#include "Core/View/Interface/IView.h"

namespace Quadrel::Core {

/// The felt of a Vured table; its looks are all its own.
class IVuredGameBaseUIView : public virtual IView
{};

} // namespace Quadrel::Core

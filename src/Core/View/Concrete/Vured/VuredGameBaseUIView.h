#pragma once

#include "Core/View/Concrete/AnimatedPopupMonoView.h"
#include "Core/View/Concrete/MonoView.h"
#include "Core/View/Interface/Vured/IVuredGameBaseUIView.h"

namespace Quadrel::Core {

/// The felt of a Vured table.
class VuredGameBaseUIView final : public BaseView, public IVuredGameBaseUIView
{};

} // namespace Quadrel::Core

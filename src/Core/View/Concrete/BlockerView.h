#pragma once

#include "Core/View/Concrete/AnimatedPopupMonoView.h"
#include "Core/View/Concrete/MonoView.h"

namespace Quadrel::Core {

/// A view that only catches touches behind what lies over it.
class BlockerView final : public MonoView
{};

} // namespace Quadrel::Core

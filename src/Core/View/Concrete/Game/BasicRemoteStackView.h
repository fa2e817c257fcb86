/*
 * Adds nothing to StackView; being final, it can't be derived from.
 */
#pragma once

#include "Core/View/Concrete/Game/StackView.h"

namespace Quadrel::Core {

class BasicRemoteStackView final : public StackView
{};

} // namespace Quadrel::Core

#pragma once

#include "Core/View/Concrete/AnimatedPopupMonoView.h"
#include "Core/View/Concrete/MonoView.h"
#include "Core/View/Interface/Vured/IVuredGameBaseUIView.h"
#include "Core/View/Interface/Vured/IVuredGameEndListener.h"
#include "Core/View/Interface/Vured/IVuredGameEndPopup.h"
#include "Core/View/Interface/Vured/IVuredGameListener.h"
#include "Core/View/Interface/Vured/IVuredGameUIView.h"
#include "Platform/Scene/Vector3.h"
#include "Platform/Tween/Tween.h"

#include <optional>

namespace Quadrel::Core {

class VuredMultiplierAnimation;

/// The world point under the middle of a multiplier's digit, where the stars fly to.
std::optional<Platform::Vector3> StarTargetUnder(const QQuickItem* digit);

/// The multiplier of a Vured view on the shared multiplier animation; it remembers the value it was last given.
class VuredMultiplierDigits final
{
public:
    VuredMultiplierDigits() = default;
    /// `multiplier` is a multiplier animation's item.
    explicit VuredMultiplierDigits(QQuickItem& multiplier);

    void Show(int multiplier, bool animate);
    int Shown() const { return _shown; }

private:
    std::shared_ptr<VuredMultiplierAnimation> _animation;
    int _shown = 0;
};

} // namespace Quadrel::Core

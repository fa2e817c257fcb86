#pragma once

#include "Platform/Scene/Vector2.h"
#include "Runtime/Object.h"

#include <functional>
#include <string>

namespace Quadrel::Core {

/// A text that shows at its home marker, flies to a point and fades away there.
class IMoveChipAnimation : public virtual Object
{
public:
    /// `endPosition` is in the coordinates of the text's parent; `onFinish` runs when the text is home again, hidden.
    virtual void StartAnimation(const std::string& text, Platform::Vector2 endPosition,
                                std::function<void()> onFinish) = 0;
};

} // namespace Quadrel::Core

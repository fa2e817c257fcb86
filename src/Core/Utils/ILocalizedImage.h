#pragma once

#include <string>

namespace Quadrel::Core {

/// An image of a view that shows a sprite by name; the view layer implements it.
class ILocalizedImage
{
public:
    virtual ~ILocalizedImage() = default;
    virtual void ShowSprite(const std::string& spriteName) = 0;
    /// Resizes the image to the sprite's own size.
    virtual void SetNativeSize() = 0;
};

} // namespace Quadrel::Core

#pragma once

#include "Engine/Images/ImageCacheLoader.h"
#include "Engine/Images/RemoteImage.h"
#include "Platform/Scene/Vector2.h"
#include "Platform/Scene/Vector3.h"

#include <QPointer>
#include <QQuickItem>

namespace Quadrel::Engine {

/// A picture of a world object, scaled so that any picture takes `ReferenceSpriteSize` pixels of the object.
class RemoteSpriteImage final : public RemoteImage
{
public:
    explicit RemoteSpriteImage(QQuickItem* sprite) : _sprite(sprite) {}

    Platform::Vector2 ReferenceSpriteSize{212, 212};

protected:
    void Awake() override;
    void SetTexture(const TexturePtr& texture) override;
    void SetTextureWithIndex(const TexturePtr& texture, int) override { SetTexture(texture); }
    void ResetTexture() override;

private:
    QPointer<QQuickItem> _sprite;
    QVariant _originalSprite;
    Platform::Vector3 _originalScale{1, 1, 1};
    TexturePtr _shown;
};

} // namespace Quadrel::Engine

/*
 * Puts a downloaded picture on a sprite and rescales the node to fit, restoring the source and
 * scale saved by Awake on reset.
 */
#include "Engine/Images/RemoteSpriteImage.h"

#include "Platform/Scene/Node.h"

namespace Quadrel::Engine {

void RemoteSpriteImage::Awake()
{
    _originalScale = GetNode().LocalScale();
    if (_sprite)
        _originalSprite = _sprite->property("source");
}

void RemoteSpriteImage::SetTexture(const TexturePtr& texture)
{
    Platform::Node& node = GetNode();
    node.SetLocalScale(_originalScale);
    if (!_sprite || !texture || texture->Image.isNull())
        return;
    _shown = texture;
    // With the default reference size and an original scale of 1, a 424 by 106 picture gets 212 /
    // 424 = 0.5 across and 212 / 106 = 2 down.
    node.SetLocalScale({ReferenceSpriteSize.X / static_cast<float>(texture->Image.width()) * _originalScale.X,
                        ReferenceSpriteSize.Y / static_cast<float>(texture->Image.height()) * _originalScale.Y, 0});
    _sprite->setProperty("source", QUrl(QString::fromStdString(texture->Source())));
}

void RemoteSpriteImage::ResetTexture()
{
    if (_sprite)
        _sprite->setProperty("source", _originalSprite);
    _shown.reset();
    GetNode().SetLocalScale(_originalScale);
}

} // namespace Quadrel::Engine

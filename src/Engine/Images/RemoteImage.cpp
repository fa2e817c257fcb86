#include "Engine/Images/RemoteImage.h"

#include "Platform/Scene/Node.h"

namespace Quadrel::Engine {

void RemoteImage::SetImageUrl(std::string url)
{
    if (_heldUrl != url)
        Release();
    if (!GetNode().ActiveInHierarchy()) {
        _currentUrl = url;
        return;
    }
    _currentUrl.clear();
    ResetTexture();
    if (url.empty())
        return;
    Load(url, std::nullopt);
}

void RemoteImage::SetImageUrlWithIndex(std::string url, int index)
{
    if (_heldUrl != url)
        Release();
    if (url.empty()) {
        _currentUrl.clear();
        ResetTexture();
        return;
    }
    Load(url, index);
}

void RemoteImage::Load(const std::string& url, std::optional<int> index)
{
    _currentUrl = url;
    ImageCacheLoader* cache = ImageCacheLoader::Current();
    if (!cache)
        return;
    cache->StopDownload(_download);
    _download = cache->GetTextureForUrl(url,
                                        Weak(this,
                                             [this, url, index](const TexturePtr& texture) {
                                                 if (_currentUrl == url) {
                                                     Accept(url, texture);
                                                     index ? SetTextureWithIndex(texture, *index) : SetTexture(texture);
                                                 } else if (_currentUrl.empty()) {
                                                     ResetTexture();
                                                 }
                                             }),
                                        Weak(this, [this, url] {
                                            if (_currentUrl == url)
                                                ResetTexture();
                                        }));
}

void RemoteImage::Accept(const std::string& url, const TexturePtr& texture)
{
    if (_heldUrl == url)
        return;
    Release();
    if (ImageCacheLoader* cache = ImageCacheLoader::Current()) {
        cache->Retain(url, texture);
        _heldUrl = url;
    }
}

void RemoteImage::Release()
{
    if (_heldUrl.empty())
        return;
    if (ImageCacheLoader* cache = ImageCacheLoader::Current())
        cache->RemoveImage(_heldUrl);
    _heldUrl.clear();
}

void RemoteImage::OnEnable()
{
    SetImageUrl(_currentUrl);
}

void RemoteImage::OnDestroy()
{
    Release();
    if (ImageCacheLoader* cache = ImageCacheLoader::Current())
        cache->StopDownload(_download);
}

void RemoteUiImage::Awake()
{
    if (_image)
        _originalTexture = _image->property("source");
}

void RemoteUiImage::SetImageUrlWithIndex(std::string url, int index)
{
    _index = index;
    RemoteImage::SetImageUrlWithIndex(std::move(url), index);
}

void RemoteUiImage::SetTexture(const TexturePtr& texture)
{
    if (!_image || !texture)
        return;
    _shown = texture;
    _image->setProperty("source", QUrl(QString::fromStdString(texture->Source())));
}

void RemoteUiImage::SetTextureWithIndex(const TexturePtr& texture, int index)
{
    if (index == _index)
        SetTexture(texture);
}

void RemoteUiImage::ResetTexture()
{
    if (!_image)
        return;
    _shown.reset();
    _image->setProperty("source", _originalTexture);
}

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

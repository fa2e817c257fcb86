/*
 * Sets a picture on a QML item, dropping those that arrive for an index other than the last one
 * requested.
 */
#include "Engine/Images/RemoteUiImage.h"

namespace Quadrel::Engine {

void RemoteUiImage::Awake()
{
    if (_image)
        _originalTexture = _image->property("source");
}

void RemoteUiImage::SetImageUrlWithIndex(std::string url, int index)
{
    // Set first, since a cached picture arrives inside the call below.
    _index = index;
    RemoteImage::SetImageUrlWithIndex(std::move(url), index);
}

void RemoteUiImage::SetTexture(const TexturePtr& texture)
{
    if (!_image || !texture)
        return;
    // Keeps the picture alive after an eviction: the registry behind its key holds only a weak
    // reference.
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

} // namespace Quadrel::Engine

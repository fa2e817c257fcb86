/*
 * Follows one address through the shared cache and shows its picture only if that address is still
 * wanted when it arrives. _currentUrl is the address wanted and _heldUrl the one counted in the
 * cache; Accept and Release move the count from one to the other. Subclasses do the drawing.
 */
#include "Engine/Images/RemoteImage.h"

#include "Platform/Scene/Node.h"

namespace Quadrel::Engine {

void RemoteImage::SetImageUrl(std::string url)
{
    // Setting the same address again keeps the count, so eviction passes over the picture while it
    // is requested anew.
    if (_heldUrl != url)
        Release();
    if (!GetNode().ActiveInHierarchy()) {
        // Only remembered for now; OnEnable passes it back here.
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
    // Must be set before the request: a cached picture calls back inside GetTextureForUrl, and the
    // callback compares against it.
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
    // Already counted: a second Retain would leave a user that the single RemoveImage in Release
    // does not take off.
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

} // namespace Quadrel::Engine

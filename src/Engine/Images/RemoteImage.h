#pragma once

#include "Engine/Images/ImageCacheLoader.h"

#include <QPointer>
#include <QQuickItem>

namespace Quadrel::Engine {

/// Shows a player's picture from an address on an element of a view: its own default picture until the download
/// arrives, and again when the download fails or the address is cleared.
///
/// An image holds at most one user count of the shared cache: taken when the picture of its address arrives, and
/// given back when it shows another address or is destroyed. An address set while the image is inactive loads when
/// it becomes active.
class RemoteImage : public Platform::Component
{
public:
    /// By value: the enable callback hands the image its own address.
    void SetImageUrl(std::string url);
    /// For recycled list cells: a late picture for an earlier index is ignored.
    virtual void SetImageUrlWithIndex(std::string url, int index);

    const std::string& CurrentUrl() const { return _currentUrl; }

protected:
    void OnEnable() override;
    void OnDestroy() override;

    virtual void SetTexture(const TexturePtr& texture) = 0;
    virtual void SetTextureWithIndex(const TexturePtr& texture, int index) = 0;
    virtual void ResetTexture() = 0;

private:
    void Load(const std::string& url, std::optional<int> index);
    void Accept(const std::string& url, const TexturePtr& texture);
    void Release();

    std::string _currentUrl;
    /// The address whose user count this image holds, or empty.
    std::string _heldUrl;
    Platform::RoutineHandle _download;
};

} // namespace Quadrel::Engine

#pragma once

#include "Engine/Images/ImageCacheLoader.h"
#include "Engine/Images/RemoteImage.h"

#include <QPointer>
#include <QQuickItem>

namespace Quadrel::Engine {

/// A picture on a canvas: a QML Image item whose `source` it sets.
class RemoteUiImage final : public RemoteImage
{
public:
    explicit RemoteUiImage(QQuickItem& image) : _image(&image) {}

    void SetImageUrlWithIndex(std::string url, int index) override;

protected:
    void Awake() override;
    void SetTexture(const TexturePtr& texture) override;
    void SetTextureWithIndex(const TexturePtr& texture, int index) override;
    void ResetTexture() override;

private:
    QPointer<QQuickItem> _image;
    QVariant _originalTexture;
    TexturePtr _shown;
    int _index = -999;
};

} // namespace Quadrel::Engine

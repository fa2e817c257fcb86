#pragma once

#include "Platform/Scene/Component.h"
#include "Runtime/OrderedMap.h"

#include <QImage>

#include <functional>
#include <memory>
#include <string>

namespace Quadrel::Engine {

/// A downloaded picture, shown by QML items as "image://remote/<Key>".
struct RemoteTexture
{
    std::string Key;
    QImage Image;

    std::string Source() const { return "image://remote/" + Key; }
};

using TexturePtr = std::shared_ptr<const RemoteTexture>;

/// The pictures of players, downloaded by address and kept in memory while images use them. Only http and https
/// addresses are fetched; nothing is written to the device. Once it holds more than `TextureMemoryCacheLimit`
/// pictures, those that no image uses are let go, the latest first.
///
/// Counting is the images' business: they `Retain` the address whose picture they show, once, and `RemoveImage` it
/// when they show another or go.
class ImageCacheLoader final : public Platform::Component
{
public:
    static constexpr std::size_t TextureMemoryCacheLimit = 120;

    using Success = std::function<void(const TexturePtr&)>;
    using Failure = std::function<void()>;

    /// The cache of the scene, or null when it has none.
    static ImageCacheLoader* Current();

    /// Hands over the picture at `url`: at once, inside this call, when it is cached, or once it has downloaded.
    Platform::RoutineHandle GetTextureForUrl(std::string url, Success onSuccess, Failure onFailure);
    void Retain(const std::string& url, const TexturePtr& texture);
    /// One user fewer; the picture stays until it is evicted.
    void RemoveImage(const std::string& url);
    void StopDownload(const Platform::RoutineHandle& routine);
    void Clear();

    std::size_t CachedCount() const { return _cachedTextures.size(); }
    /// The users of an address, or absent when it is not cached.
    std::optional<int> UsersOf(const std::string& url) const;
    /// The picture behind an "image://remote/" key, for the QML image provider.
    static QImage ImageOf(const std::string& key);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct Entry
    {
        TexturePtr Texture;
        int Users = 0;
    };

    Platform::Routine LoadRemoteImage(std::string url, Success onSuccess, Failure onFailure);
    TexturePtr CacheTexture(const std::string& url, QImage image);
    void Evict(const std::string& keep);

    OrderedMap<std::string, Entry> _cachedTextures;
};

} // namespace Quadrel::Engine

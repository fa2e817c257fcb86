#include "Engine/Images/ImageCacheLoader.h"

#include "Platform/Host/Services.h"
#include "Platform/Net/Http.h"
#include "Platform/Net/IHttpClient.h"
#include "Platform/Net/Uri.h"
#include "Platform/Quick/Views.h"
#include "Platform/Scene/Scene.h"
#include "Runtime/Console.h"
#include "Runtime/Format.h"

#include <QQuickImageProvider>

#include <atomic>
#include <map>
#include <mutex>

namespace Quadrel::Engine {
namespace {

/// The pictures that QML may ask for, by key. Qt may ask from its own threads.
struct Registry
{
    std::mutex Mutex;
    std::map<std::string, std::weak_ptr<const RemoteTexture>, std::less<>> Textures;
};

Registry& Textures()
{
    static Registry registry;
    return registry;
}

/// A new key for a picture, never given before in this process: QML keeps the pictures it has drawn by their
/// address, so a key that a loader before this one gave would bring back that loader's picture.
std::string NextKey()
{
    static std::atomic<std::uint64_t> last = 0;
    return std::to_string(++last);
}

class RemoteImageProvider final : public QQuickImageProvider
{
public:
    RemoteImageProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

    QImage requestImage(const QString& id, QSize* size, const QSize& requested) override
    {
        QImage image = ImageCacheLoader::ImageOf(id.toStdString());
        if (!image.isNull() && requested.isValid())
            image = image.scaled(requested, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        if (size)
            *size = image.size();
        return image;
    }
};

/// Pictures come from the web only: an address of any other scheme could name a file of the device.
bool IsWebAddress(const std::string& url)
{
    const auto uri = Platform::Uri::TryParse(url);
    return uri && (uri->Scheme == "http" || uri->Scheme == "https") && !uri->Host.empty();
}

} // namespace

ImageCacheLoader* ImageCacheLoader::Current()
{
    return Platform::Scene::Current().FindFirst<ImageCacheLoader>(true);
}

QImage ImageCacheLoader::ImageOf(const std::string& key)
{
    Registry& registry = Textures();
    const std::lock_guard lock(registry.Mutex);
    const auto found = registry.Textures.find(key);
    if (found == registry.Textures.end())
        return {};
    const auto texture = found->second.lock();
    return texture ? texture->Image : QImage();
}

void ImageCacheLoader::Awake()
{
    QQmlEngine& engine = Platform::QmlEngine::Get();
    if (!engine.imageProvider("remote"))
        engine.addImageProvider("remote", new RemoteImageProvider);
}

void ImageCacheLoader::OnDestroy()
{
    Clear();
}

Platform::RoutineHandle ImageCacheLoader::GetTextureForUrl(std::string url, Success onSuccess, Failure onFailure)
{
    return StartRoutine(LoadRemoteImage(std::move(url), std::move(onSuccess), std::move(onFailure)));
}

Platform::Routine ImageCacheLoader::LoadRemoteImage(std::string url, Success onSuccess, Failure onFailure)
{
    if (const Entry* cached = _cachedTextures.Find(url)) {
        const TexturePtr texture = cached->Texture;
        if (onSuccess)
            onSuccess(texture);
        co_return;
    }
    const auto http = Platform::Find<Platform::IHttpClient>();
    if (!IsWebAddress(url) || !http) {
        Console::Error("[ImageCacheLoader] A picture is fetched only from an http or https address: " + url);
        if (onFailure)
            onFailure();
        co_return;
    }
    const auto transfer = http->Send({.Url = url});
    const Platform::HttpResponse response = co_await transfer->Completion();
    if (!response.IsSuccess()) {
        Console::Error("[ImageCacheLoader] " + response.ErrorText + " " + url);
        if (onFailure)
            onFailure();
        co_return;
    }
    QImage image = QImage::fromData(QByteArray::fromStdString(response.Body));
    if (image.isNull()) {
        Console::Error(Format("Error loading texture {0}\n {1}", url, "the answer is not a picture"));
        if (onFailure)
            onFailure();
        co_return;
    }
    const TexturePtr texture = CacheTexture(url, std::move(image));
    if (onSuccess)
        onSuccess(texture);
}

TexturePtr ImageCacheLoader::CacheTexture(const std::string& url, QImage image)
{
    // Another download of the same address may have finished first: its picture is the one that images count.
    if (const Entry* cached = _cachedTextures.Find(url))
        return cached->Texture;
    auto texture = std::make_shared<RemoteTexture>(RemoteTexture{NextKey(), std::move(image)});
    {
        Registry& registry = Textures();
        const std::lock_guard lock(registry.Mutex);
        registry.Textures[texture->Key] = texture;
    }
    _cachedTextures.Set(url, {texture, 0});
    Evict(url);
    return texture;
}

void ImageCacheLoader::Evict(const std::string& keep)
{
    // The picture just downloaded is about to be shown; it is counted once its image takes it.
    for (auto entry = _cachedTextures.end(); entry != _cachedTextures.begin();) {
        if (_cachedTextures.size() <= TextureMemoryCacheLimit)
            break;
        --entry;
        if (entry->second.Users <= 0 && entry->first != keep)
            entry = _cachedTextures.erase(entry);
    }
}

void ImageCacheLoader::Retain(const std::string& url, const TexturePtr& texture)
{
    if (Entry* cached = _cachedTextures.Find(url))
        ++cached->Users;
    else if (texture)
        _cachedTextures.Set(url, {texture, 1});
}

void ImageCacheLoader::RemoveImage(const std::string& url)
{
    if (Entry* cached = url.empty() ? nullptr : _cachedTextures.Find(url))
        cached->Users = std::max(0, cached->Users - 1);
}

std::optional<int> ImageCacheLoader::UsersOf(const std::string& url) const
{
    const Entry* cached = _cachedTextures.Find(url);
    return cached ? std::optional(cached->Users) : std::nullopt;
}

void ImageCacheLoader::StopDownload(const Platform::RoutineHandle& routine)
{
    if (routine)
        StopRoutine(routine);
}

void ImageCacheLoader::Clear()
{
    _cachedTextures.clear();
}

} // namespace Quadrel::Engine

#pragma once

#include "Core/Logging/Logger.h"
#include "Core/Service/Profile/Assets/ProfileAssets.h"
#include "Runtime/Task.h"

#include <memory>
#include <optional>
#include <string>

namespace Quadrel::Core {

/// One packaged asset by key, loaded at most once at a time and shared by every caller until `Dispose` releases it.
/// A failed load is tried again by the next call. `T` is `TextAsset` or `SpriteAtlas`.
template <class T> class AddressableAssetLoader
{
public:
    using AssetPtr = std::shared_ptr<const T>;

    AddressableAssetLoader(std::shared_ptr<Platform::AssetLoader> platformLoader, std::string assetKey) :
        _platformLoader(std::move(platformLoader)), _assetKey(std::move(assetKey)),
        _reference(AssetReferenceOf(T::Folder, _assetKey))
    {}
    AddressableAssetLoader(const AddressableAssetLoader&) = delete;
    AddressableAssetLoader& operator=(const AddressableAssetLoader&) = delete;
    ~AddressableAssetLoader() { Dispose(); }

    const std::string& AssetKey() const { return _assetKey; }

    Task<AssetPtr> GetAsset() { return _isInitialized ? Task<AssetPtr>::FromResult(_asset) : Initialize(); }

    /// Faults when the asset is missing or cannot be read.
    Task<AssetPtr> Initialize()
    {
        if (_isInitialized)
            return Task<AssetPtr>::FromResult(_asset);
        // A locator without the packaged assets (a tool, a test) has nothing to read from.
        if (!_platformLoader)
            return Task<AssetPtr>::FromException(
                std::make_exception_ptr(InvalidOperationException("There is no asset loader to read " + _assetKey)));
        if (!_isInitializing) {
            _isInitializing = true;
            const auto generation = ++_generation;
            _handle =
                _platformLoader->Load(_reference)
                    .Then([this, lifetime = std::weak_ptr<int>(_alive), generation, loader = _platformLoader,
                           reference = _reference](const std::shared_ptr<const Platform::Asset>& asset) -> AssetPtr {
                        AssetPtr decoded;
                        try {
                            decoded = T::Decode(*asset);
                        } catch (...) {
                            loader->Release(reference);
                            throw;
                        }
                        if (!lifetime.expired() && generation == _generation) {
                            _asset = decoded;
                            _isInitialized = true;
                            _isInitializing = false;
                        } else {
                            // Nobody holds this load any more.
                            loader->Release(reference);
                        }
                        return decoded;
                    });
            _handle.Callback([this, lifetime = std::weak_ptr<int>(_alive), generation](const Task<AssetPtr>& done) {
                if (!lifetime.expired() && generation == _generation && !done.IsSucceeded())
                    _isInitializing = false;
            });
        }
        return _handle;
    }

    /// Releases a loaded asset. A load still running is abandoned: it releases what it brings.
    void Dispose()
    {
        if (_isInitialized) {
            try {
                Release();
            } catch (...) {
                Logger::Error("Addressable Dispose Failed {0}", TypeNameOf(typeid(T)));
                return;
            }
        }
        ++_generation;
        _asset.reset();
        _isInitialized = false;
        _isInitializing = false;
        _handle = {};
    }

private:
    void Release() { _platformLoader->Release(_reference); }

    std::shared_ptr<Platform::AssetLoader> _platformLoader;
    AssetPtr _asset;
    Task<AssetPtr> _handle;
    bool _isInitialized = false;
    bool _isInitializing = false;
    std::string _assetKey;
    std::string _reference;
    std::uint64_t _generation = 0;
    /// Lets a load that completes after this loader is gone see so.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

} // namespace Quadrel::Core

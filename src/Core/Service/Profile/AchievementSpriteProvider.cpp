/*
 * Loads the achievement atlas on demand and shares one pending load among the callers waiting for
 * it. GetSpriteAtlas returns the cached atlas, joins the pending task or starts a load whose
 * callback fills the cache and settles that task. ContextClear drops the cache and cancels the
 * waiting callers, but does not stop a load in progress.
 */
#include "Core/Service/Profile/AchievementSpriteProvider.h"

#include "Core/Service/Profile/GiftSpriteProvider.h"
#include "Core/Service/Profile/IAchievementSpriteProvider.h"
#include "Core/Service/Profile/IGiftSpriteProvider.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Platform/Host/Services.h"
#include "Runtime/Task.h"

#include <memory>
#include <optional>

namespace Quadrel::Core {

AchievementSpriteProvider::AchievementSpriteProvider(std::shared_ptr<Platform::AssetLoader> platformLoader) :
    _platformLoader(std::move(platformLoader))
{}

AchievementSpriteProvider::AchievementSpriteProvider(const Pellacor::ServiceLocating::IServiceLocator& locator) :
    AchievementSpriteProvider(locator.Get<Platform::AssetLoader>())
{}

Task<SpriteAtlasPtr> AchievementSpriteProvider::GetSpriteAtlas()
{
    if (_spriteAtlas)
        return Task<SpriteAtlasPtr>::FromResult(_spriteAtlas);
    if (_initializing && _intiTcs)
        return _intiTcs->GetTask();
    _initializing = true;
    _intiTcs.emplace();
    // The callback settles this copy, so it reaches its own load's waiters even if _intiTcs has
    // since been emptied or replaced.
    const auto shared = *_intiTcs;
    const std::string reference = AssetReferenceOf(SpriteAtlas::Folder, Key);
    _platformLoader->Load(reference).Callback(Weak(this, [this, shared, reference](
                                                             const Task<std::shared_ptr<const Platform::Asset>>& done) {
        SpriteAtlasPtr atlas;
        if (done.IsSucceeded()) {
            try {
                atlas = SpriteAtlas::Decode(*done.Result());
            } catch (...) {
                Logger::Error("[AchievementSpriteProvider]::GetSpriteAtlas: {0}", Describe(std::current_exception()));
                // ContextClear releases the asset only when an atlas is cached, so one that cannot
                // be decoded has to be released here.
                _platformLoader->Release(reference);
            }
        }
        if (atlas) {
            // Kept even when a context switch came meanwhile: the next switch lets it go.
            _spriteAtlas = atlas;
            _initialized = true;
            shared.TrySetResult(atlas);
        } else {
            _initialized = false;
            shared.TrySetCanceled();
        }
        _initializing = false;
        // After a ContextClear, _intiTcs may belong to a newer load, which an older callback must
        // not discard.
        if (_intiTcs && _intiTcs->GetTask() == shared.GetTask())
            _intiTcs.reset();
    }));
    // Uses the local copy, since a load that completes at once has already reset _intiTcs.
    return shared.GetTask();
}

void AchievementSpriteProvider::ContextClear()
{
    if (_spriteAtlas)
        _platformLoader->Release(AssetReferenceOf(SpriteAtlas::Folder, Key));
    _spriteAtlas.reset();
    _initialized = false;
    _initializing = false;
    // The member is emptied before the cancel, so a waiter that reacts by asking again starts a
    // new load instead of joining the cancelled one.
    if (const auto pending = std::exchange(_intiTcs, std::nullopt))
        pending->TrySetCanceled();
}

} // namespace Quadrel::Core

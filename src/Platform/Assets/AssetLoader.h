#pragma once

#include "Runtime/Exception.h"
#include "Runtime/Object.h"
#include "Runtime/Task.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace Platform {

/// An asset is missing, unreadable, or named by a reference that leaves the assets folder.
QUADREL_EXCEPTION(AssetException, Exception);

/// A packaged file, as loaded: shared by everybody who asked for it.
struct Asset
{
    std::string Reference;
    std::string Bytes;
};

/// Loads packaged assets by reference ("Art/Tiles/Face.svg"), on a worker thread, and keeps each in memory while any
/// of its loads is held. Every `Load` that succeeds is matched by one `Release`. Reach it with `Get<AssetLoader>()`.
class AssetLoader final : public virtual Object
{
public:
    explicit AssetLoader(std::filesystem::path root);

    /// Completes on the main thread, and never inside this call, with the asset or with an `AssetException` that
    /// names it. Loads of one reference share one read.
    Task<std::shared_ptr<const Asset>> Load(std::string reference);
    /// Lets go of one load; the asset leaves memory with its last one. Releasing what is not held does nothing.
    void Release(const std::string& reference);

    /// References held at the moment.
    std::size_t HeldCount() const { return _entries.size(); }

    /// The file of a reference, or an `AssetException` for one that is empty, absolute or climbs out of the root.
    std::filesystem::path PathOf(const std::string& reference) const;

private:
    struct Entry
    {
        Task<std::shared_ptr<const Asset>> Loading;
        int Holds = 0;
    };

    Task<std::shared_ptr<const Asset>> Read(std::string reference);

    std::filesystem::path _root;
    std::map<std::string, Entry, std::less<>> _entries;
};

} // namespace Platform

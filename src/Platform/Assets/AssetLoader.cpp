/*
 * Maps references to files under one root and shares each read among the loads that ask for it.
 * `Load` counts a hold on the reference's entry and starts `Read` if none has begun; `Release`
 * counts down and drops the entry at zero.
 */
#include "Platform/Assets/AssetLoader.h"

#include "Platform/Storage/Files.h"
#include "Runtime/Async.h"

namespace Platform {

AssetLoader::AssetLoader(std::filesystem::path root) : _root(std::move(root)) {}

std::filesystem::path AssetLoader::PathOf(const std::string& reference) const
{
    const std::filesystem::path relative(reference);
    if (reference.empty() || relative.is_absolute() || relative.has_root_name() ||
        reference.find('\\') != std::string::npos)
        throw AssetException("\"" + reference + "\" is not the reference of an asset");
    // Normalising first resolves inner steps: "Art/../Face.svg" becomes "Face.svg" and is
    // accepted, while "../Face.svg" keeps its ".." and is refused.
    for (const auto& part : relative.lexically_normal())
        if (part == "..")
            throw AssetException("The asset reference \"" + reference + "\" leaves the assets folder");
    return _root / relative.lexically_normal();
}

Task<std::shared_ptr<const Asset>> AssetLoader::Load(std::string reference)
{
    Entry& entry = _entries[reference];
    ++entry.Holds;
    // Later loads reuse this task, whether it is still running or already done.
    if (!entry.Loading)
        entry.Loading = Read(reference);
    // A load that is already done still answers in a later frame, as a fresh one would.
    const TaskCompletionSource<std::shared_ptr<const Asset>> answer;
    entry.Loading.Callback(Weak(this, [this, answer, reference](const Task<std::shared_ptr<const Asset>>& done) {
        // A failed load holds nothing, so that nobody has to release it.
        if (!done.IsSucceeded())
            _entries.erase(reference);
        MainLoop::Post([answer, done] { answer.TrySetFrom(done); });
    }));
    return answer.GetTask();
}

void AssetLoader::Release(const std::string& reference)
{
    const auto found = _entries.find(reference);
    // Erasing drops only the loader's share; callers that still hold the pointer keep the bytes
    // alive.
    if (found != _entries.end() && --found->second.Holds <= 0)
        _entries.erase(found);
}

Task<std::shared_ptr<const Asset>> AssetLoader::Read(std::string reference)
{
    // Runs inside the coroutine, so a bad reference fails the task like a missing file does.
    const std::filesystem::path file = PathOf(reference);
    auto bytes = co_await RunOnWorker([file, reference] {
        // With an error code, a failed file query returns false instead of throwing, and so ends
        // in the `AssetException` below.
        std::error_code error;
        if (!std::filesystem::is_regular_file(file, error))
            throw AssetException("There is no asset \"" + reference + "\" in " + file.parent_path().string());
        try {
            return ReadFile(file);
        } catch (const std::exception& failure) {
            throw AssetException("The asset \"" + reference + "\" cannot be read: " + failure.what());
        }
    });
    co_return std::make_shared<const Asset>(Asset{std::move(reference), std::move(bytes)});
}

} // namespace Platform

/*
 * Gives each list row its picture by address, one download and one held cache entry at a time. Set
 * blanks the row and starts a download, whose callback retains the texture and passes its source
 * to `Apply`. Callbacks hold the shared state only weakly, so a picture that arrives after
 * destruction changes nothing.
 */
#include "Core/View/Concrete/Pictures/RowPictures.h"

#include "Engine/Images/ImageCacheLoader.h"

namespace Quadrel::Core {

RowPictures::RowPictures(std::function<void(int row, const QString& source)> apply) :
    _state(std::make_shared<State>(State{.Apply = std::move(apply), .Rows = {}}))
{}

RowPictures::~RowPictures()
{
    Clear();
}

void RowPictures::Set(int row, const std::string& url)
{
    if (row < 0)
        return;
    auto& rows = _state->Rows;
    // Rows grow on demand: Set(3, ...) on an empty list makes four entries, 0 to 2 blank. The
    // reference below is taken after the resize, which may move the entries.
    if (static_cast<std::size_t>(row) >= rows.size())
        rows.resize(static_cast<std::size_t>(row) + 1);
    Row& entry = rows[static_cast<std::size_t>(row)];
    // The same player again: the row is handed what it shows, or waits for the download under way.
    if (entry.Url == url && (entry.Held == url || entry.Download.IsRunning())) {
        _state->Apply(row, entry.Source);
        return;
    }
    Release(entry);
    // Stored before the request, because the callback compares it with its own address.
    entry.Url = url;
    _state->Apply(row, QString());
    Engine::ImageCacheLoader* cache = Engine::ImageCacheLoader::Current();
    if (url.empty() || !cache)
        return;
    const std::weak_ptr<State> weak = _state;
    entry.Download = cache->GetTextureForUrl(url,
                                             [weak, row, url](const Engine::TexturePtr& texture) {
                                                 const auto state = weak.lock();
                                                 Engine::ImageCacheLoader* loader = Engine::ImageCacheLoader::Current();
                                                 if (!state || !texture || !loader ||
                                                     static_cast<std::size_t>(row) >= state->Rows.size())
                                                     return;
                                                 // Looked up again by index, since the vector may
                                                 // have grown since the request.
                                                 Row& arrived = state->Rows[static_cast<std::size_t>(row)];
                                                 // A row that moved on to another player meanwhile keeps what it shows
                                                 // now.
                                                 if (arrived.Url != url || arrived.Held == url)
                                                     return;
                                                 // Retain and `Held` go together: Release gives back
                                                 // one count for a non-empty `Held`.
                                                 loader->Retain(url, texture);
                                                 arrived.Held = url;
                                                 arrived.Source = QString::fromStdString(texture->Source());
                                                 state->Apply(row, arrived.Source);
                                             },
                                             {});
}

void RowPictures::Clear()
{
    for (Row& row : _state->Rows) {
        Release(row);
        // With the address gone, a late callback no longer matches and the same address can be
        // fetched afresh.
        row.Url.clear();
    }
}

void RowPictures::Release(Row& row)
{
    Engine::ImageCacheLoader* cache = Engine::ImageCacheLoader::Current();
    if (cache) {
        cache->StopDownload(row.Download);
        if (!row.Held.empty())
            cache->RemoveImage(row.Held);
    }
    row.Download = {};
    row.Held.clear();
    row.Source.clear();
}

} // namespace Quadrel::Core

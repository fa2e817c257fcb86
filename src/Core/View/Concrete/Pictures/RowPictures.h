#pragma once

#include "Platform/Scene/Component.h"

#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Quadrel::Core {

/// The players' pictures of the rows of a list, fetched through the scene's picture cache. A row is handed its
/// picture's source once the picture has arrived; until then, and when the address is empty, not a web address or
/// fails, it is handed empty text, so that the row keeps its own stand-in (the player's initial).
///
/// Each row holds at most one count of the cache: taken when its picture arrives, given back when the row shows
/// another address, when the pictures are cleared and when this goes.
class RowPictures final
{
public:
    /// `apply(row, source)` puts a row's picture source into the list.
    explicit RowPictures(std::function<void(int row, const QString& source)> apply);
    ~RowPictures();
    RowPictures(const RowPictures&) = delete;
    RowPictures& operator=(const RowPictures&) = delete;

    /// Shows the picture of `url` in `row`; the same address again hands the row its picture again at once, or lets
    /// the download under way finish.
    void Set(int row, const std::string& url);
    /// Gives back every row's picture; the rows are told nothing.
    void Clear();

private:
    struct Row
    {
        std::string Url;
        /// The address whose count this row holds, or empty.
        std::string Held;
        /// The source handed to the row for `Held`.
        QString Source;
        Platform::RoutineHandle Download;
    };
    struct State
    {
        std::function<void(int, const QString&)> Apply;
        std::vector<Row> Rows;
    };

    static void Release(Row& row);

    std::shared_ptr<State> _state;
};

} // namespace Quadrel::Core

#pragma once

#include "Runtime/Task.h"

#include <functional>
#include <string>

namespace Quadrel::Core {

/// Pictures fetched by address (`GetTexture`), kept by id for the whole run: the encoded bytes, which the view turns
/// into an image. A failed download is written to the console and the callback is not called. Main thread only.
class Utility
{
public:
    Utility() = delete;

    /// Gives the picture of `id` to `callback`, downloading it from `url` when it is not cached.
    static Runtime::Task<> GetTexture(std::string id, std::string url,
                                      std::function<void(const std::string& picture)> callback);
};

} // namespace Quadrel::Core

#pragma once

#include "Runtime/Object.h"

#include <functional>
#include <string>
#include <string_view>

namespace Platform {

struct ShareContent
{
    std::string Title{};
    std::string Subject{};
    std::string Text{};
    std::string Url{};
};

enum class ShareResult { Unknown, Shared, NotShared };

/// The target that a sheet names when it has put the content on the clipboard instead of handing it to an app.
inline constexpr std::string_view ClipboardShareTarget = "clipboard";

/// The system's sheet for passing a text or link on to another app.
class IShareSheet : public virtual Object
{
public:
    /// `target` names the app that the player chose, when the system tells.
    using Callback = std::function<void(ShareResult result, const std::string& target)>;

    /// The callback may be empty; it runs on the main thread in a later frame.
    virtual void Share(ShareContent content, Callback callback) = 0;
};

} // namespace Platform

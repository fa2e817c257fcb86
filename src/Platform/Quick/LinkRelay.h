#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

class QLocalServer;

namespace Platform {

/// Hands a link from a second start of the program to the one already running on the same data folder, which
/// raises it as `Application::OnDeepLink`. Only the same user can connect.
class LinkRelay final
{
public:
    /// How long a second start waits for the running one to take its link.
    static constexpr std::chrono::milliseconds SendTimeout{2000};
    /// A link longer than this is not one.
    static constexpr std::size_t MaxLinkBytes = 4096;

    /// Listens for links; another relay on the same folder is taken over if it does not answer.
    explicit LinkRelay(const std::filesystem::path& dataFolder);
    ~LinkRelay();
    LinkRelay(const LinkRelay&) = delete;
    LinkRelay& operator=(const LinkRelay&) = delete;

    /// Gives `link` to the program running on `dataFolder`; false when none runs.
    static bool Send(const std::filesystem::path& dataFolder, const std::string& link);

private:
    std::unique_ptr<QLocalServer> _server;
};

} // namespace Platform

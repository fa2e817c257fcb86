#pragma once

#include "Core/Utils/Events/QueueableEvent.h"
#include "Runtime/Task.h"
#include "Tools/Developer/IDebugOptionContainer.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Quadrel::Core {
class FeedbackModel;
class UserModel;
} // namespace Quadrel::Core

namespace Quadrel::Tools {

/// The developer overlay's behaviour: the option panels, the feedback box and the injection of game-server messages
/// as if the server had sent them. Made only by a host started with the developer switch.
class GameTester final : public Runtime::Object
{
public:
    static constexpr TimeSpan BuildLabel = TimeSpan::FromSeconds(5);
    /// A fixed address for reports sent from the overlay.
    static constexpr const char* PlaceholderEmail = "tester@quadrel.invalid";

    /// Makes the feedback event that sends the model's report; `signedIn` says whether the user has an id.
    using FeedbackMaker = std::function<std::shared_ptr<Core::QueueableEvent<>>(bool signedIn)>;
    /// Hands a message text to the game as the game server's.
    using MessageSink = std::function<void(std::string)>;

    GameTester();
    ~GameTester() override;

    /// Takes the services from the game's locator and adds the standard panels.
    void Initialize(const std::shared_ptr<Locator>& locator);
    /// For tests: the parts that the locator would give.
    void Initialize(std::shared_ptr<Core::FeedbackModel> feedback, std::shared_ptr<Core::UserModel> user,
                    FeedbackMaker makeFeedback, MessageSink deliver);

    void AddContainer(std::shared_ptr<IDebugOptionContainer> container);
    const std::vector<std::shared_ptr<IDebugOptionContainer>>& Containers() const { return _containers; }

    void Open();
    void OpenFeedback();
    void Close();
    bool IsActive() const { return _active; }
    bool IsFeedbackOnly() const { return _isFeedbackOnly; }
    bool IsTesterInfoActive() const { return _isTesterInfoActive; }
    /// "Environment : ..." and "Build Version : ... (...)".
    std::vector<std::string> BuildInfo() const;

    /// Stores the text with the placeholder address; sends it only when the feedback model took it.
    bool SendFeedback(const std::string& message);
    /// A fixed report, as from a player who has not signed in.
    void SendAnonymousFeedback();
    void InjectSingleMessage(const std::string& text);
    /// One message a line; a line's first word, when a whole number, is a wait in milliseconds before it.
    Runtime::Task<> InjectMessageScript(std::string script);

    Runtime::Event<> OnChanged;

private:
    void Send(bool signedIn);

    std::shared_ptr<Core::FeedbackModel> _feedback;
    std::shared_ptr<Core::UserModel> _user;
    FeedbackMaker _makeFeedback;
    MessageSink _deliver;
    std::vector<std::shared_ptr<IDebugOptionContainer>> _containers;
    std::vector<std::shared_ptr<Core::QueueableEvent<>>> _sending;
    bool _active = false;
    bool _isFeedbackOnly = false;
    bool _isTesterInfoActive = false;
};

} // namespace Quadrel::Tools

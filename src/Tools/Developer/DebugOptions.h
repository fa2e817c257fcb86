#pragma once

#include "Runtime/Object.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Pellacor::ServiceLocating {
class IServiceLocator;
}

namespace Quadrel::Tools {

class GameTester;

/// One button of an option panel.
struct DebugOperation
{
    std::string Name;
    std::function<void()> Run;
};

/// A panel of the developer overlay: a title and its operations, each a button. A new panel needs only a class
/// like these and one `GameTester::AddContainer`.
class IDebugOptionContainer : public virtual Runtime::Object
{
public:
    virtual std::string Name() const = 0;
    virtual std::vector<DebugOperation> Operations() = 0;
};

using Locator = Pellacor::ServiceLocating::IServiceLocator;

/// Drops the game-server connection, as a lost network would.
class DebugOptionsConnection final : public IDebugOptionContainer
{
public:
    explicit DebugOptionsConnection(const Locator& locator);
    std::string Name() const override { return "Connection"; }
    std::vector<DebugOperation> Operations() override;

private:
    std::shared_ptr<const Locator> _keep;
    std::function<void()> _disconnect;
};

/// Chooses the web environment of the next start: it is stored, the sign-in is forgotten and the app quits.
class DebugOptionsEnvironment final : public IDebugOptionContainer
{
public:
    explicit DebugOptionsEnvironment(const Locator& locator);
    std::string Name() const override { return "Environment"; }
    std::vector<DebugOperation> Operations() override;

    /// Dev 0, Test 1, Production 2.
    void SwitchTo(int environment);

private:
    struct Services;
    std::shared_ptr<Services> _services;
};

/// Forgets what the preferences keep: all of it, or one key, and today's game count.
class DebugOptionsPrefs final : public IDebugOptionContainer
{
public:
    explicit DebugOptionsPrefs(const Locator& locator);
    std::string Name() const override { return "Preferences"; }
    std::vector<DebugOperation> Operations() override;

private:
    struct Services;
    std::shared_ptr<Services> _services;
};

/// Sends a report as a player before sign-in would, or opens the overlay's feedback box.
class DebugOptionsFeedback final : public IDebugOptionContainer
{
public:
    DebugOptionsFeedback(const Locator& locator, GameTester& tester);
    std::string Name() const override { return "Feedback"; }
    std::vector<DebugOperation> Operations() override;

private:
    GameTester& _tester;
};

/// Opens the ads debug menu over the game, in place of the tester panel.
class DebugOptionsAds final : public IDebugOptionContainer
{
public:
    explicit DebugOptionsAds(GameTester& tester) : _tester(tester) {}
    std::string Name() const override { return "Ads"; }
    std::vector<DebugOperation> Operations() override;

private:
    GameTester& _tester;
};

} // namespace Quadrel::Tools

/*
 * Plays the part of an offer wall: requests from the app are noted in `Calls` at once, while
 * results reach it as events raised from a task on the main loop. `Later` is the one path for
 * those results, so a caller has its own call behind it before an event arrives. Readiness lives
 * in `_ready`, which an answered request fills and a showing empties.
 */
#include "sandbox/Plugins/OfferWallPlugin.h"

#include "Runtime/Handle.h"
#include "Runtime/MainLoop.h"

namespace Sandbox {

// The answers capture a bare `this`, so the handle must be checked right before they run, not when
// they are posted.
void OfferWallPlugin::Later(std::function<void()> answer)
{
    // Held weakly: a plug-in that is gone answers nothing.
    Runtime::MainLoop::Post([weak = Runtime::Handle<OfferWallPlugin>(Runtime::Self(this)), answer = std::move(answer)] {
        if (weak.Lock())
            answer();
    });
}

void OfferWallPlugin::Connect(const std::string& sdkKey)
{
    Calls.push_back("Connect " + sdkKey);
    Later([this] {
        // `_connects` is read when the answer runs, so a script changed before that frame still
        // counts.
        _connected = _connects;
        if (_connects)
            OnConnectSuccess.Raise();
        else
            OnConnectFailure.Raise(503, "the offer wall is unreachable");
    });
}

void OfferWallPlugin::CreatePlacement(const std::string& name)
{
    Calls.push_back("CreatePlacement " + name);
}

void OfferWallPlugin::RequestContent(const std::string& placement)
{
    Calls.push_back("RequestContent " + placement);
    // Read at call time: switching content off later does not stop a request already made.
    if (!_contentComes)
        return;
    Later([this, placement] {
        _ready.insert(placement);
        OnContentReady.Raise(placement);
    });
}

void OfferWallPlugin::ShowContent(const std::string& placement)
{
    Calls.push_back("ShowContent " + placement);
    Later([this, placement] {
        // A showing uses the content up; the placement needs a new request to be ready again.
        _ready.erase(placement);
        OnContentShown.Raise(placement);
        if (_showWalls)
            _showWalls(placement, [weak = Runtime::Handle<OfferWallPlugin>(Runtime::Self(this)), placement] {
                if (const auto self = weak.Lock())
                    self->Dismiss(placement);
            });
    });
}

void OfferWallPlugin::Dismiss(const std::string& placement)
{
    Later([this, placement] { OnContentDismissed.Raise(placement); });
}

void OfferWallPlugin::SetUserId(const std::string& userId)
{
    Calls.push_back("SetUserId " + userId);
    Later([this] {
        if (_acceptsUserId)
            OnSetUserIdSuccess.Raise();
        else
            OnSetUserIdFailure.Raise("the player id was refused");
    });
}

void OfferWallPlugin::SetUsPrivacy(const std::string& value)
{
    Calls.push_back("SetUsPrivacy " + value);
}

void OfferWallPlugin::SetSubjectToGdpr(bool subject)
{
    Calls.push_back(std::string("SetSubjectToGdpr ") + (subject ? "true" : "false"));
}

void OfferWallPlugin::SetUserConsent(bool consent)
{
    Calls.push_back(std::string("SetUserConsent ") + (consent ? "true" : "false"));
}

void OfferWallPlugin::OptOutAdvertisingId(bool optOut)
{
    Calls.push_back(std::string("OptOutAdvertisingId ") + (optOut ? "true" : "false"));
}

} // namespace Sandbox

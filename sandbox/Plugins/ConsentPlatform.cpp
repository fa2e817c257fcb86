/*
 * Answers consent calls from scripted queues and posts every reply through the main loop, so that
 * no callback runs inside the call that asked for it. `_consents` ties the calls together: a
 * successful initialisation fills it from `Readiness`, a dialog answer may replace it, and
 * clearing the session empties it. Restoring a session reports it as it stands.
 */
#include "sandbox/Plugins/ConsentPlatform.h"

#include "Runtime/MainLoop.h"

namespace Sandbox {

using namespace Corvane::Ads;

void ConsentPlatform::CreateHostObject(const std::string&)
{
    _hostObject = true;
}

void ConsentPlatform::Initialize(OnReady onReady, OnError onError)
{
    ++_calls.Initialize;
    if (!InitializeErrors.empty()) {
        // The error is copied before `pop_front` destroys it, and the posted task keeps its own
        // copy.
        std::string error = InitializeErrors.front();
        InitializeErrors.pop_front();
        Runtime::MainLoop::Post([onError, error] { onError(error); });
        return;
    }
    // `Readiness` is read when the task runs, not when the call is made. State is set before
    // `onReady`, so the callback can already query it.
    Runtime::MainLoop::Post([this, onReady] {
        _initialized = true;
        _consents = Readiness.Consents;
        onReady(Readiness);
    });
}

void ConsentPlatform::RestoreUserSession(const std::string& controllerId, OnReady onReady, OnError onError)
{
    ++_calls.Restore;
    _calls.RestoredControllerIds.push_back(controllerId);
    if (!RestoreErrors.empty()) {
        std::string error = RestoreErrors.front();
        RestoreErrors.pop_front();
        Runtime::MainLoop::Post([onError, error] { onError(error); });
        return;
    }
    Runtime::MainLoop::Post([this, onReady] { onReady(ReadinessStatus{false, _consents}); });
}

void ConsentPlatform::ClearUserSession(OnReady onReady, OnError onError)
{
    ++_calls.Clear;
    // Unlike the error queues, `ClearError` is not used up: each clear fails until it is reset.
    if (ClearError) {
        Runtime::MainLoop::Post([onError, error = *ClearError] { onError(error); });
        return;
    }
    Runtime::MainLoop::Post([this, onReady] {
        _consents.clear();
        onReady(ReadinessStatus{true, {}});
    });
}

void ConsentPlatform::ShowFirstLayer(OnDismissed onDismissed)
{
    ++_calls.FirstLayer;
    Dismiss(std::move(onDismissed));
}

void ConsentPlatform::ShowSecondLayer(bool, OnDismissed onDismissed)
{
    ++_calls.SecondLayer;
    Dismiss(std::move(onDismissed));
}

void ConsentPlatform::Dismiss(OnDismissed onDismissed)
{
    // The answer is taken at the call, so dialogs opened in a row get theirs in order.
    UserResponse response;
    if (!Responses.empty()) {
        response = Responses.front();
        Responses.pop_front();
    }
    Runtime::MainLoop::Post([this, onDismissed, response] {
        // Leaving a dialog without interaction keeps the earlier consents.
        if (response.Interaction != UserInteraction::NoInteraction)
            _consents = response.Consents;
        onDismissed(response);
    });
}

void ConsentPlatform::GetTCData(std::function<void(const std::string&)> onData)
{
    Runtime::MainLoop::Post([onData, tc = TCString] { onData(tc); });
}

} // namespace Sandbox

/*
 * A queueable event whose ending is chosen by the test: the OnExecute value decides what Execute
 * does at once, and with Wait the public methods report the outcome later. Runs, terminations and
 * cancellations go into a journal that several events can share, so the order between them can be
 * compared.
 */
#pragma once

#include "Core/Utils/Events/QueueableEvent.h"

#include <string>
#include <vector>

namespace Quadrel::Core {

enum class OnExecute { Wait, Succeed, Fail, Complete, Throw };

/// An event that reports when the test says so, or at once from `Execute`, and writes what happens to it to a journal.
class ScriptedEvent : public QueueableEvent<int>
{
public:
    ScriptedEvent(std::string name, std::vector<std::string>& journal, OnExecute behaviour = OnExecute::Wait) :
        _name(std::move(name)), _journal(journal), _behaviour(behaviour)
    {}

    void Execute() override
    {
        // Written before the switch, so the run is recorded even when the event finishes at once
        // or throws.
        _journal.push_back(_name + " runs");
        switch (_behaviour) {
        case OnExecute::Wait: break;
        case OnExecute::Succeed: Succeed(); break;
        case OnExecute::Fail: Fail(ErrorType::LoginFailed); break;
        case OnExecute::Complete: Complete(); break;
        case OnExecute::Throw: throw Runtime::InvalidOperationException(_name + " broke");
        }
    }

    void Terminate() override
    {
        _journal.push_back(_name + " terminated");
        // Without this flag a terminated event stays open until the test reports an outcome.
        if (CompletesWhenStopped)
            Complete();
    }

    void Cancel() override { _journal.push_back(_name + " cancelled"); }

    void Succeed() { OnEventSucceeded(); }
    void SucceedWith(int result) { OnEventSucceedWithResult(result); }
    void Fail(ErrorType type) { OnEventFailed(std::make_shared<Error>(type)); }
    void Complete() { OnEventCompleted(); }
    void CompleteWithMessage(const std::string& message) { OnEventCompleted(message); }

    std::string ToString() const override { return _name; }

    bool CompletesWhenStopped = false;

private:
    std::string _name;
    std::vector<std::string>& _journal;
    OnExecute _behaviour;
};

} // namespace Quadrel::Core

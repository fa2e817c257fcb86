/*
 * Provides the events and the fixture that the executor and composite tests share. Each event
 * writes its start into the fixture's log and ends only when a test calls Succeed or Fail, so
 * tests read the order of starts from the log and steer the endings themselves.
 */
#pragma once

#include "Core/Utils/Events/QueueableEvent.h"
#include "Support/LoopTest.h"

#include <memory>
#include <string>
#include <vector>

using namespace Quadrel::Core;
using testing::ElementsAre;

namespace FrameExecutorsFixture {

/// An event that ends when the test says so.
class Manual final : public QueueableEvent<>
{
public:
    // The log is held by reference, so it must outlive the event.
    Manual(std::vector<std::string>& log, std::string name) : _log(log), _name(std::move(name)) {}

    void Execute() override { _log.push_back(_name + " started"); }
    void Succeed() { OnEventSucceeded(); }
    void Fail() { OnEventFailed(std::make_shared<Error>()); }

private:
    std::vector<std::string>& _log;
    std::string _name;
};

// Tests in several files use this suite name, and GoogleTest wants one fixture class for a suite,
// which a named namespace gives them.
class FrameExecutorsTest : public LoopTest
{
protected:
    std::shared_ptr<Manual> Make(std::string name) { return New<Manual>(_log, std::move(name)); }

    std::vector<std::string> _log;
};

} // namespace FrameExecutorsFixture

using namespace FrameExecutorsFixture;

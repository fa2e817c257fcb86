#include "Platform/Scene/Node.h"
#include "Platform/Scene/SceneTest.h"

#include <functional>
#include <utility>

using namespace Platform;
using testing::ElementsAre;

namespace {

/// A recorder that runs, once, what it is given in its next update.
class Actor final : public Recorder
{
public:
    using Recorder::Recorder;

    std::function<void()> InNextUpdate;

protected:
    void Update() override
    {
        Recorder::Update();
        if (InNextUpdate)
            std::exchange(InNextUpdate, nullptr)();
    }
};

/// Starts and counts its starts, and has no per-frame work of its own.
class Starter final : public Component
{
public:
    explicit Starter(Log& log) : _log(log) {}

protected:
    void Start() override { _log.push_back("starter start"); }

private:
    Log& _log;
};

class SceneFrameTest : public SceneTest
{
protected:
    Actor& Make(const std::string& name)
    {
        _nodes.push_back(Node::Create(name));
        return _nodes.back()->Add<Actor>(_log, name);
    }

    /// The updates of one frame, in their order.
    Log Frame()
    {
        _log.clear();
        Step();
        Log updates;
        for (const std::string& entry : _log)
            if (!entry.ends_with(" late"))
                updates.push_back(entry);
        return updates;
    }

    std::vector<std::shared_ptr<Node>> _nodes;
};

TEST_F(SceneFrameTest, WhatAnUpdateEnablesDisablesOrAddsIsUpdatedInTheFrameItsOrderGives)
{
    Actor& a = Make("a");
    Actor& b = Make("b");
    Actor& c = Make("c");
    Actor& d = Make("d");
    d.SetEnabled(false);
    Step(2);
    // Off for a few frames and on again, a component keeps its place in the order.
    b.SetEnabled(false);
    Step(2);
    b.SetEnabled(true);
    EXPECT_THAT(Frame(), ElementsAre("a update", "b update", "c update"));

    // Further down the order, one enabled in this frame starts and updates in it and one disabled is left out.
    a.InNextUpdate = [&] {
        b.SetEnabled(false);
        d.SetEnabled(true);
    };
    EXPECT_THAT(Frame(), ElementsAre("a update", "b disable", "d enable", "c update", "d start", "d update"));

    // Further up, one enabled waits for the next frame, as does one added now.
    c.InNextUpdate = [&] {
        b.SetEnabled(true);
        _nodes.push_back(Node::Create("e"));
        _nodes.back()->Add<Actor>(_log, "e");
    };
    EXPECT_THAT(Frame(), ElementsAre("a update", "c update", "b enable", "e awake", "e enable", "d update"));
    EXPECT_THAT(Frame(), ElementsAre("a update", "b update", "c update", "d update", "e start", "e update"));
}

TEST_F(SceneFrameTest, AComponentWithoutPerFrameWorkStartsOnceWhenFirstLiveHoweverOftenItIsSwitched)
{
    const auto node = Node::Create("node");
    node->SetActive(false);
    auto& starter = node->Add<Starter>(_log);
    Step(2);
    EXPECT_TRUE(_log.empty());
    node->SetActive(true);
    Step(2);
    starter.SetEnabled(false);
    Step();
    starter.SetEnabled(true);
    node->SetActive(false);
    node->SetActive(true);
    Step(2);
    EXPECT_THAT(_log, ElementsAre("starter start"));
}

} // namespace

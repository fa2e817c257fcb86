#pragma once

#include "Platform/Scene/Camera.h"
#include "Platform/Scene/Scene.h"
#include "Support/LoopTest.h"

#include <string>
#include <vector>

using Log = std::vector<std::string>;

/// A loop with a scene at the reference resolution, and a log that components write their callbacks to.
class SceneTest : public LoopTest
{
protected:
    SceneTest() { Platform::Scene::Current().MainCamera().SetScreen(Platform::Camera::ReferenceResolution); }

    static Platform::Scene& World() { return Platform::Scene::Current(); }

    Log _log;
};

/// Writes every callback of its life to the log, under its name.
class Recorder : public Platform::Component
{
public:
    Recorder(Log& log, std::string name) : _log(log), _name(std::move(name)) {}

protected:
    void Awake() override { Write("awake"); }
    void OnEnable() override { Write("enable"); }
    void Start() override { Write("start"); }
    void Update() override { Write("update"); }
    void LateUpdate() override { Write("late"); }
    void OnDisable() override { Write("disable"); }
    void OnDestroy() override { Write("destroy"); }
    void OnParentChanged() override { Write("parent"); }
    void OnSizeChanged() override { Write("size"); }

    void Write(const std::string& what) { _log.push_back(_name + " " + what); }

    Log& _log;
    std::string _name;
};

#pragma once

#include "Packages/CorvaneCore/Tasks/INovumTaskRunner.h"

#include "Platform/Scene/Component.h"

#include <optional>
#include <vector>

namespace Corvane::Core {

/// The one runner of the run: a component on a hidden node named "Novum Task Runner", made when first asked for.
class NovumTaskRunnerComponent final : public Platform::Component, public INovumTaskRunner
{
public:
    static NovumTaskRunnerComponent& GetOrCreateInstance();
    /// Destroys the runner's node; the routines it runs end with it.
    static void Cleanup();

    void StartCoroutine(NovumRoutine routine) override;

protected:
    void Update() override;
    std::optional<double> UpdateDueIn() const override;
    void OnDestroy() override;

private:
    std::vector<NovumRoutine> _routines;
};

} // namespace Corvane::Core

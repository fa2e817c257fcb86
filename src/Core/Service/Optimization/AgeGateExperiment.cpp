/*
 * Turns the text variables of an age-gate assignment into typed data by way of a temporary JSON
 * object.
 */
#include "Core/Service/Optimization/AgeGateExperiment.h"

#include "Core/Logging/Logger.h"
#include "Platform/Json/Json.h"

namespace Quadrel::Core {

AgeGateExperiment::AgeGateExperiment(std::string experiment, std::string variant, const Variables& variables) :
    ExperimentBase(std::move(experiment), std::move(variant))
{
    try {
        Platform::JsonValue object = Platform::JsonValue::Members{};
        for (const auto& [key, value] : variables)
            object.Set(key, value);
        _data = Platform::FromJsonValue<Core::AgeGateData>(object);
        _data->SetAgeRanges();
        _data->DravexVariant = Variant();
    } catch (const std::exception& error) {
        Logger::Error("[AgeGateExperiment]::Exception {0}", error.what());
        // Drops data already assigned when a later step such as SetAgeRanges throws, so readers
        // get either fully prepared data or none.
        _data.reset();
    }
}

} // namespace Quadrel::Core

/*
 * Gives the experiment classes a common base that holds an assignment's name and variant, plus the
 * Variables alias that their constructors take.
 */
#pragma once

#include "Packages/CorvaneServices/Dravex/DravexTypes.h"
#include "Runtime/Object.h"

#include <string>
#include <utility>

namespace Quadrel::Core {

/// One experiment's assignment, typed by the feature it tunes.
class ExperimentBase : public virtual Object
{
public:
    ExperimentBase(std::string experiment, std::string variant) :
        _experiment(std::move(experiment)), _variant(std::move(variant))
    {}
    // The reference points into this object and must not outlive it.
    const std::string& Experiment() const { return _experiment; }
    const std::string& Variant() const { return _variant; }

private:
    std::string _experiment;
    std::string _variant;
};

using Variables = Corvane::Services::StringMap;

} // namespace Quadrel::Core

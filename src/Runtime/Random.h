#pragma once

#include "Runtime/Namespace.h"

#include <cstdint>

/// Chance for effects, sampling and jitter; never for secrets. A test seeds it to repeat a run.
namespace Runtime::Random {

void Seed(std::uint64_t seed);

/// From 0 up to but not including 1.
double Value();
/// From `lowest` up to but not including `limit`; `lowest` when that range is empty.
int Range(int lowest, int limit);
float Range(float lowest, float limit);

} // namespace Runtime::Random

#pragma once

#include <vector>

// The auto-sort written down step by step, as slowly and plainly as its rules read, for the tests to hold the fast
// search against.
namespace Quadrel::Core::ReferenceSorter {

std::vector<std::vector<int>> SmartSort(const std::vector<int>& tiles, int indicator, int maxTilesInResult);
std::vector<std::vector<int>> PairSort(const std::vector<int>& tiles, int indicator);

} // namespace Quadrel::Core::ReferenceSorter

// Which cases the scatter shows: about `points` of the N cases, evenly spread by case number,
// so that a large sample stays light to draw.
#pragma once

#include <vector>

namespace marlox {

// The case numbers (1 to N, ascending) plotted for `points` plot points. The distance between
// them, step = N / points, accumulates in double precision from step on and each position
// rounds to the nearest case (ties to even), so the last one can fall just past N and be left
// out. points >= N, and points <= 0, plot every case.
std::vector<int> thinnedCases(int N, int points);

} // namespace marlox

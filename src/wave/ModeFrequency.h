// The frequencies of the exact modes: a membrane's or a string's mode as a
// multiple of its shape's fundamental, the same double on every platform.
#pragma once

#include <cstdint>

#include "WaveParameters.h"

namespace quelmora {

// The mode's frequency over its shape's fundamental, with the node counts as
// the panel sets them:
//   string:    n + 1, the (n + 1)-th harmonic for n = xNodes nodal points;
//   rectangle: sqrt(((x + 1)^2 + (y + 1)^2) / 2) for the (x + 1, y + 1)
//              mode of the square, whose (1, 1) mode is the fundamental;
//   circle:    j(m, n) / j(0, 1), m = CircleOrder(xNodes, yNodes) nodal
//              diameters and n = ringNodes + 1 circles (the rim the last).
// The string's and the circle's ratios are the doubles nearest the exact
// values; the rectangle's is the square root of an exact half-integer,
// rounded once (IEEE 754's correctly rounded square root). A circle's node
// counts are clamped to their range (x, y at most 1, rings 0 to 10); any
// other mode gives 1.
double ModeFrequencyRatio(TWaveMode mode, int xNodes, int yNodes, int ringNodes);

// The circle's number of nodal diameters: one for each of x and y (0 to 2).
int CircleOrder(int xNodes, int yNodes);

// Circular zeros kept: j(m, n) for m = 0 .. kMaxBesselOrder and
// n = 1 .. kBesselZerosPerOrder (the rim as the eleventh circle with ten
// ring nodes).
constexpr int kMaxBesselOrder = 2;
constexpr int kBesselZerosPerOrder = kMaxNodes + 1;

// j(m, n), the n-th positive zero of J_m, the double nearest it (m and n in
// the ranges above; outside them 0).
double BesselZero(int m, int n);

// The timing of the exact modes. The fundamental of each shape keeps the
// designed pace, a frame every Slowdown milliseconds and 16 frames a period;
// a mode with ratio q shows its 16 frames q times as fast, a frame every
// Slowdown / q milliseconds, but never faster than a frame every
// kMinSlowdown milliseconds (the designed shortest tick). TrueFrameInterval
// is Slowdown / q in milliseconds, unrounded; TrueSpeedShown says whether it
// is at least kMinSlowdown, so that the picture shows the mode at its true
// relative speed. In the designed model every mode takes the slowdown, and
// the speed is the design's own (shown).
double TrueFrameInterval(const WaveParameters& p);
bool TrueSpeedShown(const WaveParameters& p);

// The interval of the tick-th tick (0, 1, 2, ...) since the timing last
// changed, in whole milliseconds: the designed model's Slowdown; in the
// exact modes round((tick + 1) T) - round(tick T) with T the true frame
// interval held at kMinSlowdown or above, so that over any run of ticks the
// frames keep to T within half a millisecond, with no drift.
std::int32_t TickIntervalAt(const WaveParameters& p, std::int64_t tick);

}  // namespace quelmora

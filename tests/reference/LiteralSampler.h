// The surface sampled the slow, literal way: every sine evaluated on the
// spot, every value computed and stored in the order the physics is
// written down. The fast sampler is checked against it.
#pragma once

#include "Surface.h"
#include "WaveParameters.h"

namespace quelmora::reference {

// Appends the samples of the shape of `p` for phase factor F to `out`.
void SampleSurface(const WaveParameters& p, double F, SampleBuffer& out);

}  // namespace quelmora::reference

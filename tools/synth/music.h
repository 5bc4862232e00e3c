#pragma once
// The three music loops: each renders a whole number of bars whose note tails wrap round to the
// start, so the file loops without a seam.

#include "dsp.h"

namespace synth {

Buffer MenuLoop();
Buffer SelectLoop();
Buffer GameplayLoop();

}  // namespace synth

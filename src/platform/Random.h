#pragma once
// One random generator for the whole program, seeded once from the clock.
// Draws keep the old formula: the integer part of scale * r + offset.
#include <functional>

namespace rnd {

// Uniform in [0, 1).
double next();
// Int(scale * r + offset), e.g. draw(15, 2) gives 2..16.
int draw(double scale, int offset);

// Tests feed their own numbers; an empty source restores the generator.
void setSource(std::function<double()> source);

}  // namespace rnd

/*
 * Serves numbers in [0, 1) from a test source when one is set, else from a clock-seeded Mersenne
 * Twister.
 */
#include "platform/Random.h"

#include <chrono>
#include <cmath>
#include <random>

namespace rnd {
namespace {
std::function<double()>& source() {
  static std::function<double()> s;
  return s;
}
std::mt19937& engine() {
  static std::mt19937 e(static_cast<unsigned>(
      std::chrono::high_resolution_clock::now().time_since_epoch().count()));
  return e;
}
}  // namespace

double next() {
  double r = source() ? source()() : std::uniform_real_distribution<double>(0.0, 1.0)(engine());
  // A source's NaN or negative value becomes 0, and 1 or more becomes the largest double below 1.
  if (!(r >= 0.0)) r = 0.0;
  if (r >= 1.0) r = std::nextafter(1.0, 0.0);
  return r;
}

int draw(double scale, int offset) { return static_cast<int>(std::floor(scale * next() + offset)); }

void setSource(std::function<double()> s) { source() = std::move(s); }

}  // namespace rnd

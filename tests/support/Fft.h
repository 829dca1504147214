#pragma once
// A plain radix-2 FFT for measuring rendered sound, shared by the tests and
// the music benchmark.
#include <complex>
#include <cstddef>
#include <utility>
#include <vector>

// In place, the length a power of two.
inline void fft(std::vector<std::complex<double>>& a) {
  const std::size_t n = a.size();
  for (std::size_t i = 1, j = 0; i < n; ++i) {
    std::size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(a[i], a[j]);
  }
  for (std::size_t len = 2; len <= n; len <<= 1) {
    const std::complex<double> w = std::polar(1.0, -2 * 3.14159265358979323846 / double(len));
    for (std::size_t i = 0; i < n; i += len) {
      std::complex<double> turn = 1;
      for (std::size_t k = 0; k < len / 2; ++k, turn *= w) {
        const std::complex<double> u = a[i + k], v = a[i + k + len / 2] * turn;
        a[i + k] = u + v;
        a[i + k + len / 2] = u - v;
      }
    }
  }
}


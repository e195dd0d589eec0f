#pragma once
// The game's uniform random draws, on std::mt19937 with distributions of our
// own, so native and WebAssembly builds draw the same numbers from one seed.

#include <cstdint>
#include <functional>
#include <random>

namespace tt::platform {

class Random {
 public:
  explicit Random(std::uint32_t seed = 5489u) : engine_(seed) {}
  // Draws from `source` instead of the engine (tests use it to reach the ends).
  explicit Random(std::function<std::uint32_t()> source) : source_(std::move(source)) {}

  void seed(std::uint32_t seed);

  // a … b with b excluded; a when b == a. With b < a: b excluded, a included.
  int range(int a, int b);
  // a … b with both ends included (either order).
  float range(float a, float b);

 private:
  std::uint32_t next();
  std::mt19937 engine_;
  std::function<std::uint32_t()> source_;
};

}  // namespace tt::platform

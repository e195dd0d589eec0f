/*
 * Stands in for a device with plain fields. Values the game reads come from the test's setters,
 * and what the game sends is kept for the test to read back; neither direction affects the other.
 */
#pragma once
// A device whose language the test sets and whose vibrations are counted.

#include <string>

#include "platform/Device.h"

namespace tt::platform {

class HeadlessDevice final : public Device {
 public:
  std::string systemLanguage() const override { return language_; }
  // Counts up for the life of the object and is not reset here, so a test on a shared device
  // compares with an earlier reading.
  void vibrate() override { ++vibrations_; }
  void setKeepAwake(bool keepAwake) override { keepAwake_ = keepAwake; }
  void setTargetFrameRate(int framesPerSecond) override { frameRate_ = framesPerSecond; }
  float screenHeight() const override { return screenHeight_; }
  // Copied into an owned string, so the caller's view need not outlive the call.
  void setNumberNotation(std::string_view notation) override { notation_ = notation; }
  bool prefersReducedMotion() const override { return reducedMotion_; }
  bool showsFrameRate() const override { return frameRateShown_; }

  void setSystemLanguage(std::string language) { language_ = std::move(language); }
  void setScreenHeight(float height) { screenHeight_ = height; }
  void setPrefersReducedMotion(bool reduced) { reducedMotion_ = reduced; }
  void setShowsFrameRate(bool shown) { frameRateShown_ = shown; }
  int vibrations() const { return vibrations_; }
  bool keepAwake() const { return keepAwake_; }
  int targetFrameRate() const { return frameRate_; }
  const std::string& numberNotation() const { return notation_; }

 private:
  std::string language_ = "English";
  float screenHeight_ = 780;
  int vibrations_ = 0;
  bool keepAwake_ = false;
  // Reads 0 until a rate is requested.
  int frameRate_ = 0;
  std::string notation_;
  bool reducedMotion_ = false;
  bool frameRateShown_ = false;
};

}  // namespace tt::platform

#pragma once
// The device: system language, vibration, keeping the screen awake, frame
// rate target, screen height, how the screen writes large numbers, and
// what the player asked the system for (less motion) or the page for (the
// frame-rate label).

#include <string>
#include <string_view>

namespace tt::platform {

class Device {
 public:
  virtual ~Device() = default;
  // The system language by its English name: "English", "Russian", "French", …
  virtual std::string systemLanguage() const = 0;
  virtual void vibrate() = 0;
  virtual void setKeepAwake(bool keepAwake) = 0;
  virtual void setTargetFrameRate(int framesPerSecond) = 0;
  virtual float screenHeight() const = 0;
  // How large numbers are shown: "letters" (the game's suffixes) or
  // "scientific". Display only: the game's texts keep the suffix form.
  virtual void setNumberNotation(std::string_view notation) = 0;
  // The system's "reduce motion" accessibility setting.
  virtual bool prefersReducedMotion() const { return false; }
  // Whether the frame-rate label was asked for (a debugging aid).
  virtual bool showsFrameRate() const { return false; }
};

}  // namespace tt::platform

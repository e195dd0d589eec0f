#pragma once
// The device: system language, vibration, keeping the screen awake, frame
// rate target and screen height.

#include <string>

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
};

}  // namespace tt::platform

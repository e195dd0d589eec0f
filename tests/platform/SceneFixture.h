#pragma once
// A scene on headless services, and a component that writes down its hooks.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Scene.h"
#include "platform/headless/HeadlessServices.h"

namespace tt::testing {

class SceneTest : public ::testing::Test {
 protected:
  HeadlessServices headless;
  std::vector<std::string> journal;  // before the scene: its teardown still writes here
  Scene scene{headless.services};

  // n frames of dt seconds.
  void frames(int n, float dt = 0.1f) {
    for (int i = 0; i < n; ++i) scene.frame(dt);
  }
};

// Appends "<label>.<Hook>" to a shared journal for every hook it receives.
class Recorder : public Component {
 public:
  Recorder(std::vector<std::string>& journal, std::string label) : journal_(&journal), label_(std::move(label)) {}
  void Awake() override { note("Awake"); }
  void OnEnable() override { note("OnEnable"); }
  void Start() override { note("Start"); }
  void Update(float) override { note("Update"); }
  void OnDisable() override { note("OnDisable"); }
  void OnDestroy() override { note("OnDestroy"); }

 private:
  void note(const char* hook) { journal_->push_back(label_ + "." + hook); }
  std::vector<std::string>* journal_;
  std::string label_;
};

}  // namespace tt::testing

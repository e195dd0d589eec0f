#pragma once
// A component for the bridge benchmark: rewrites the text of every label
// below its node each frame, so each frame's change list carries them all.

#include <cstdint>
#include <string_view>

#include "platform/Component.h"

namespace tt::web {

class BenchLabels : public platform::Component {
 public:
  std::string_view typeName() const override { return "BenchLabels"; }
  void Update(float dt) override;

 private:
  std::uint64_t frame_ = 0;
};

}  // namespace tt::web

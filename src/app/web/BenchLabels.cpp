/*
 * Writes a new number into each direct child's label every frame: frame 2 gives 2000, 2001, 2002.
 */
#include "app/web/BenchLabels.h"

#include <fmt/format.h>

#include "platform/Node.h"

namespace tt::web {

void BenchLabels::Update(float) {
  ++frame_;
  std::size_t i = 0;
  for (const auto& child : node().children()) {
    if (platform::Label* label = child->label()) label->setText(fmt::format("{}", frame_ * 1000 + i));
    ++i;
  }
}

}  // namespace tt::web

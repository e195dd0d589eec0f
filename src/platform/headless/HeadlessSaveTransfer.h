#pragma once
// Counts the openings of the save-transfer window.

#include "platform/SaveTransfer.h"

namespace tt::platform {

class HeadlessSaveTransfer final : public SaveTransfer {
 public:
  void open() override { ++opened_; }
  int opened() const { return opened_; }

 private:
  int opened_ = 0;
};

}  // namespace tt::platform

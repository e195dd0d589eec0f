#pragma once
// One template's share of the effect pool: its copies and where the next
// search for a free one starts.

#include <string>
#include <vector>

namespace tt::platform {

class Node;

struct ObjectCache {
  Node* prefab = nullptr;  // the template to copy
  int cacheSize = 10;
  int cacheIndex = 0;      // next slot to try
  std::vector<Node*> objects;
  // The cache ran out of free objects and said so: said once until one is
  // free again, since a busy late game runs out on nearly every frame.
  bool overflowReported = false;
};

}  // namespace tt::platform

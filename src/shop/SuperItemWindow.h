#pragma once
// The super-item window: the one-time offer of particular player levels.
// OpenItem waits a moment, then shows the offer of the current level the
// first time the game passes through it at that level, and remembers that
// it did ("IsOpenItem<level>"), so a restart does not offer it again.
// Built with the items of the content and the parts it fills.

#include <string>
#include <vector>

#include "content/ShopConfig.h"
#include "platform/Component.h"
#include "platform/Node.h"
#include "platform/Sequence.h"

namespace tt {

class SuperItemWindow : public Component {
 public:
  explicit SuperItemWindow(const std::vector<content::SuperItem>& items) : items_(items) {}

  float timeToOpen = 0.5f;  // delay before the window decides whether to show
  std::vector<Label*> _oi_count, _gold_count, _chest_count;
  std::vector<Image*> _chest_img;      // each inside its backdrop image
  std::vector<Node*> all_btns;         // the buy button of item i; its first label child is the price
  std::vector<Label*> btnPrices;       // the price label of all_btns[i]
  Node* reward_all = nullptr;          // OI and gold
  Node* reward_oi = nullptr;           // OI only
  Node* reward_gold = nullptr;         // gold only
  Node* reward_nothing = nullptr;      // chests only

  std::string_view typeName() const override { return "SuperItemWindow"; }

  void OpenItem();
  // The item on show, -1 for none.
  int shown() const { return shown_; }
  const content::SuperItem* ShownItem() const;

 private:
  Sequence OpenItemCor();
  void Fill(std::size_t i);

  const std::vector<content::SuperItem>& items_;
  int shown_ = -1;
};

}  // namespace tt

#include "lifecycle/SpokenNames.h"

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "content/Content.h"
#include "presentation/SceneBuilding.h"
#include "presentation/Translate.h"

namespace tt::gamescene {

namespace {

// By scene name. Producers' nodes repeat their names on every card.
const std::unordered_map<std::string_view, std::string_view>& NamedControls() {
  static const std::unordered_map<std::string_view, std::string_view> names = {
      {"Button_ads", "Localization.a11y_video"},
      {"Button_comrades", "Localization.a11y_comrades"},
      {"Button_all_cards", "Localization.a11y_cards"},
      {"Button_shop", "Localization.a11y_shop"},
      {"OI_counter_shop", "Localization.a11y_more_oi"},
      {"Gold_counter_shop", "Localization.a11y_more_gold"},
      {"Comrades_counter_shop", "Localization.a11y_more_comrades"},
      {"OI_counter", "Localization.a11y_counter_oi"},
      {"Gold_counter", "Localization.a11y_counter_gold"},
      {"Comrades_counter", "Localization.a11y_counter_comrades"},
      {"OI_counter_about", "Localization.a11y_about_oi"},
      {"Gold_counter_about", "Localization.a11y_about_gold"},
      {"Comrades_counter_about", "Localization.a11y_about_comrades"},
      {"Currency_info_outside", "Localization.a11y_close"},
      {"Panel", "Localization.a11y_harvest"},
      {"OI_badge", "Localization.a11y_collect_oi"},
      {"Card_not_found", "Localization.a11y_card_not_found"},
      {"Button_comrades_shop", "Localization.a11y_shop"},
      {"Shop_card_free_buy", "Localization.a11y_take_free"},
      {"Special_info", "Localization.a11y_info"},
      {"SuperItem_info", "Localization.a11y_info"},
      {"Reward_chest", "Localization.a11y_open_chest"},
      {"Reward_tap", "Localization.a11y_next_reward"},
      {"Mission_reward", "Localization.a11y_mission_reward"},
      {"Promote_button", "Localization.promote"},
  };
  return names;
}

// By style key: the same control in every window.
const std::unordered_map<std::string_view, std::string_view>& StyledControls() {
  static const std::unordered_map<std::string_view, std::string_view> names = {
      {"close-button", "Localization.a11y_close"},
  };
  return names;
}

constexpr std::string_view kCollectionPrefix = "Collection_";

// Controls named after what they show: a collection card says the card's name,
// a shop offer's picture that it tells about the card.
std::string PatternKey(std::string_view name) {
  if (name.starts_with(kCollectionPrefix)) return std::string(name.substr(kCollectionPrefix.size())) + "_name";
  if (name.starts_with("Shop_card_") && name.ends_with("_picture")) return "Localization.a11y_card_about";
  if (name.starts_with("Button_upgrade_")) return "Localization.a11y_upgrade";
  return {};
}

}  // namespace

void NameControls(Scene& scene) {
  std::vector<std::pair<Node*, std::string>> named;
  std::function<void(Node&)> walk = [&](Node& node) {
    if (auto it = NamedControls().find(node.name()); it != NamedControls().end()) {
      named.emplace_back(&node, std::string(it->second));
    } else if (auto styled = StyledControls().find(node.style()); styled != StyledControls().end()) {
      named.emplace_back(&node, std::string(styled->second));
    } else if (std::string key = PatternKey(node.name()); !key.empty() && (node.button() || node.image())) {
      named.emplace_back(&node, std::move(key));
    }
    for (const auto& child : node.children()) walk(*child);
  };
  walk(scene.root());
  // A biome's tab says the biome's name: its first producer's industry.
  for (int biome = 1; biome <= content::kBiomeCount; ++biome) {
    if (Node* tab = scene.find("Button_tab_" + std::to_string(biome))) {
      named.emplace_back(tab, "Card_" + std::to_string(content::FirstProducerIndex(biome) + 1) + "_descriptionIndustry");
    }
  }
  const Localisation* texts = scene.services().localisation;
  for (auto& [node, key] : named) {
    if (Translate::isKey(key) || !texts) {
      scenebuild::MakeSpokenName(scene, *node, std::move(key));
    } else {
      // A card's own text (its key is no label key): written in the current
      // language now; a language switch re-writes it like any shown text.
      scenebuild::MakeLabel(scene, *node, node->name() + "_spoken", "spoken-name", texts->text(key));
    }
  }
}

}  // namespace tt::gamescene

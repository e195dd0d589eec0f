// Labels holding a localisation key show the text of the device's language.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "presentation/Translate.h"

namespace tt::testing {
namespace {

// Checks that a component on a label replaces a localisation key with the text of the device's
// language when it is enabled. SetUp fills an English and a Russian table, and label() builds a
// node with its text set before the component is added, so the text is there whenever the hooks
// run. Both tests then load a scene and read the label back.
class TranslateTest : public SceneTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(headless.localisation.addTable("English", R"({"Localization.rank": "Rank", "Localization.loot": "Loot box"})"));
    ASSERT_TRUE(headless.localisation.addTable("Russian", R"({"Localization.rank": "Ранг"})"));
  }
  Node& label(Scene& s, const std::string& text) {
    Node& node = s.createNode("Label");
    node.addLabel().setText(text);
    node.addComponent<Translate>();
    return node;
  }
};

TEST_F(TranslateTest, LabelTextsByLanguage) {
  struct Case {
    const char* system;
    const char* text;
    const char* shown;
  };
  const Case cases[] = {
      {"English", "Localization.rank", "Rank"},
      {"Russian", "Localization.rank", "Ранг"},
      {"French", "Localization.rank", "Rank"},  // any other language reads English
      {"English", "12", "12"},                 // a digit first: unchanged
      {"English", "L", "L"},                   // shorter than two characters
      {"English", "", ""},
      {"English", "Level", "Level"},            // not "Lo"
      {"English", "Localization.none", "Localization.none"},  // unknown: the key itself
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.system) + " " + c.text);
    headless.device.setSystemLanguage(c.system);
    // Each case gets a scene of its own, made after the device language is set, so no label from
    // an earlier case is involved.
    Scene s(headless.services);
    Node* node = nullptr;
    s.load([&](Scene& scene) { node = &label(scene, c.text); });
    EXPECT_EQ(node->label()->text(), c.shown);
  }
}

TEST_F(TranslateTest, TranslatesAgainOnEachEnableButKeepsItsOwnTranslation) {
  Node* node = nullptr;
  scene.load([&](Scene& s) { node = &label(s, "Localization.loot"); });
  EXPECT_EQ(node->label()->text(), "Loot box");
  node->setActive(false);
  node->setActive(true);
  EXPECT_EQ(node->label()->text(), "Loot box");
  // Looking up "Loot box" as a key would log it as unknown.
  EXPECT_EQ(headless.log.countContaining("Loot box"), 0u) << "its own text, though it begins with \"Lo\", is no key";
  // A text set from outside replaces the remembered translation and is treated as a key on the
  // next enable.
  node->label()->setText("Localization.rank");
  node->setActive(false);
  node->setActive(true);
  EXPECT_EQ(node->label()->text(), "Rank");
}

}  // namespace
}  // namespace tt::testing

// A component's short type name, read without the C++ demangler.

#include <cxxabi.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <typeinfo>

#include "platform/ShortTypeName.h"
#include "support/GameHarness.h"

namespace tt::testing {
namespace {

using platform::ShortTypeName;

TEST(ShortTypeName, ReadsTheLastNameOfPlainAndNestedClasses) {
  const struct {
    const char* mangled;
    const char* name;
  } cases[] = {
      {"3Foo", "Foo"},
      {"N2tt15ObjectBehaviourE", "ObjectBehaviour"},
      {"N2tt12presentation13MotionSettingE", "MotionSetting"},
      {"N12_GLOBAL__N_17CounterE", "Counter"},
      // Forms it does not read come back whole, never cut short.
      {"N2tt3BoxIiEE", "N2tt3BoxIiEE"},
      {"Z4mainE5Local", "Z4mainE5Local"},
      {"N2tt3FooE9", "N2tt3FooE9"},
      {"N2tt99FooE", "N2tt99FooE"},
      {"3Fo", "3Fo"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(ShortTypeName(c.mangled), c.name) << c.mangled;
}

// The scripts and the console find a component by this name: every
// component of the game scene must read as the demangler names it.
TEST(ShortTypeName, NamesEveryComponentOfTheGameAsTheDemanglerDoes) {
  GameHarness game;
  std::set<std::string> seen;
  std::function<void(const Node&)> walk = [&](const Node& node) {
    for (const auto& component : node.components()) {
      const char* mangled = typeid(*component).name();
      if (!seen.insert(mangled).second) continue;
      int status = 0;
      std::unique_ptr<char, void (*)(void*)> full(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
      ASSERT_EQ(status, 0) << mangled;
      std::string name = full.get();
      if (auto colon = name.rfind("::"); colon != std::string::npos) name = name.substr(colon + 2);
      EXPECT_EQ(ShortTypeName(mangled), name) << mangled;
    }
    for (const auto& child : node.children()) walk(*child);
  };
  walk(game.scene().root());
  EXPECT_GT(seen.size(), 20u);
}

}  // namespace
}  // namespace tt::testing

// The command registry: typed calls, text arguments, fields, clear errors, and
// the tap and slider entry points.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "SceneFixture.h"

namespace tt::testing {
namespace {

// Keeps what each command did in public fields, so a test can see whether the method ran and which
// arguments reached it. The methods cover no argument, one string, four mixed kinds, a const
// method with a result and one float.
class Producer : public Component {
 public:
  int taps = 0;
  std::string bought;
  Node* countObj = nullptr;
  // Starts at -1, outside the values the slider test expects, so a command that did not run cannot
  // pass for one that did.
  float volume = -1;
  void GetByHand() { ++taps; }
  // Appends instead of assigning, so the order of two calls shows: "a" then "b" leaves "ab".
  void MoreObj(std::string plusMoney) { bought += plusMoney; }
  // Folds the four converted arguments into one string. std::to_string(2.5f) is "2.500000" and is
  // cut to four characters, so 3, 2.5f, true and Card_1 give "3/2.50/t/Card_1".
  void Mixed(int n, float f, bool b, Node* where) {
    bought = std::to_string(n) + "/" + std::to_string(f).substr(0, 4) + "/" + (b ? "t" : "f") + "/" +
             (where ? where->name() : "null");
  }
  bool IsReady() const { return true; }
  void ChangeSound(float value) { volume = value; }
};

class CommandsTest : public SceneTest {
 protected:
  Node* card = nullptr;
  Node* count = nullptr;
  Producer* producer = nullptr;
  // Refers to the scene's own registry, so scene.invoke, taps and sliders see what is registered
  // here. The initialiser may use scene because base class members are constructed first.
  Commands& commands = scene.commands();

  void SetUp() override {
    // The name before the dot is free text and need not match the C++ class: error messages say
    // ObjectBehaviour, while the template argument says which component type is called.
    commands.add<Producer>("ObjectBehaviour.GetByHand", &Producer::GetByHand);
    commands.add<Producer>("ObjectBehaviour.MoreObj", &Producer::MoreObj);
    commands.add<Producer>("ObjectBehaviour.Mixed", &Producer::Mixed);
    commands.add<Producer>("ObjectBehaviour.IsReady", &Producer::IsReady);
    commands.add<Producer>("ObjectBehaviour.ChangeSound", &Producer::ChangeSound);
    // Fields are registered as reader functions. One returns a node and the other an int, so both
    // ways of turning a field into text are covered.
    commands.addField<Producer>("ObjectBehaviour.countObj", [](Producer& p) { return p.countObj; });
    commands.addField<Producer>("ObjectBehaviour.taps", [](Producer& p) { return p.taps; });
    scene.load([this](Scene& s) {
      card = &s.createNode("Card_1");
      // Has a label but no Producer, so it serves both as the node countObj points to and as a
      // node on which the field cannot be read.
      count = &s.createNode("All_count_object", card);
      count->addLabel().setText("12");
      producer = &card->addComponent<Producer>();
      producer->countObj = count;
      // Gives the text argument "Cards_1" a node to be found by name; the name differs from Card_1
      // by one letter, so a loose match would show.
      s.createNode("Cards_1");
    });
  }
};

TEST_F(CommandsTest, InvokeCallsTheOperationWithTypedOrTextArguments) {
  EXPECT_TRUE(scene.invoke(*card, "ObjectBehaviour.GetByHand").ok);
  EXPECT_EQ(producer->taps, 1);
  EXPECT_TRUE(commands.invoke(*card, "ObjectBehaviour.MoreObj", {std::string("10K")}).ok);
  EXPECT_EQ(producer->bought, "10K");
  EXPECT_TRUE(commands.invoke(*card, "ObjectBehaviour.Mixed", {3, 2.5f, true, card}).ok);
  EXPECT_EQ(producer->bought, "3/2.50/t/Card_1");
  // All four arguments are text here and are converted to the parameter types: "12" to int, "0.5"
  // to float (printed as "0.50"), "false" to bool, and "Cards_1" to the node of that name.
  const CommandResult fromText = commands.invoke(
      *card, "ObjectBehaviour.Mixed", {std::string("12"), std::string("0.5"), std::string("false"), std::string("Cards_1")});
  EXPECT_TRUE(fromText.ok) << fromText.error;
  EXPECT_EQ(producer->bought, "12/0.50/f/Cards_1");
  const CommandResult result = commands.invoke(*card, "ObjectBehaviour.IsReady");
  EXPECT_EQ(result.value, CommandArg(true)) << "a returned value comes back";
}

// The error is compared as a whole, so a change of wording in the registry must be repeated in the
// table.
struct ErrorCase {
  const char* command;
  std::vector<CommandArg> args;
  const char* error;
};

TEST_F(CommandsTest, FailuresAreClearErrors) {
  Node& bare = scene.createNode("Bare");
  // The cases go from the name, through the argument count, to the conversion of single arguments,
  // which the messages number from 1. Conversion is strict: 2.5f is not cut to the int 2, "1.5.2"
  // is not read as 1.5, and a node does not become its name where a string is wanted.
  const ErrorCase cases[] = {
      {"GetByHand", {}, "unknown command \"GetByHand\" (commands are Component.Operation)"},
      {"Shop.Buy", {}, "unknown command \"Shop.Buy\""},
      {"ObjectBehaviour.Fly", {}, "unknown operation \"Fly\" of ObjectBehaviour"},
      {"ObjectBehaviour.MoreObj", {}, "ObjectBehaviour.MoreObj takes 1 argument(s) (string), got 0"},
      {"ObjectBehaviour.Mixed", {std::string("x"), 1.0f, true, card},
       "ObjectBehaviour.Mixed argument 1: cannot read \"x\" as int"},
      {"ObjectBehaviour.Mixed", {1, std::string("1.5.2"), true, card},
       "ObjectBehaviour.Mixed argument 2: cannot read \"1.5.2\" as float"},
      {"ObjectBehaviour.Mixed", {2.5f, 1.0f, true, card}, "ObjectBehaviour.Mixed argument 1: cannot read \"2.5\" as int"},
      {"ObjectBehaviour.Mixed", {1, 1.0f, std::string("maybe"), card},
       "ObjectBehaviour.Mixed argument 3: cannot read \"maybe\" as bool"},
      {"ObjectBehaviour.Mixed", {1, 1.0f, true, std::string("Nowhere")},
       "ObjectBehaviour.Mixed argument 4: cannot read \"Nowhere\" as node"},
      {"ObjectBehaviour.MoreObj", {card}, "ObjectBehaviour.MoreObj argument 1: cannot read \"Card_1\" as string"},
  };
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(c.command);
    const CommandResult result = commands.invoke(*card, c.command, std::span<const CommandArg>(c.args));
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, c.error);
  }
  // The command is known and the node exists, but the node lacks the component; the error
  // therefore names the node as well as the command.
  const CommandResult missing = commands.invoke(bare, "ObjectBehaviour.GetByHand");
  EXPECT_EQ(missing.error, "Bare has no ObjectBehaviour (for ObjectBehaviour.GetByHand)");
  // Arguments must all convert before the method is called: had Mixed run with a bad one, bought
  // would no longer be empty.
  EXPECT_EQ(producer->taps, 0) << "nothing ran";
  EXPECT_EQ(producer->bought, "");
}

TEST_F(CommandsTest, FieldsReadByFullOrBareName) {
  // For a field that holds a node, fieldText gives the text of that node's label, here "12",
  // whereas readField gives the node itself.
  EXPECT_EQ(commands.fieldText(*card, "countObj").value, CommandArg(std::string("12")));
  EXPECT_EQ(commands.readField(*card, "ObjectBehaviour.countObj").value, CommandArg(count));
  producer->taps = 4;
  EXPECT_EQ(commands.fieldText(*card, "ObjectBehaviour.taps").value, CommandArg(std::string("4")));
  EXPECT_EQ(commands.fieldText(*card, "nothing").error, "unknown field \"nothing\"");
  // The field is registered but this node has no Producer, which is a different error from a name
  // that no component has.
  EXPECT_EQ(commands.fieldText(*count, "countObj").error,
            "All_count_object has no component with the field \"countObj\"");
  producer->countObj = nullptr;
  EXPECT_EQ(commands.fieldText(*card, "countObj").error, "field \"countObj\" of Card_1 is not set");
  EXPECT_EQ(commands.signature("ObjectBehaviour.Mixed"), "ObjectBehaviour.Mixed(int, float, bool, node)");
}

TEST_F(CommandsTest, TapRunsTheBindingsOfAShownInteractableButtonInOrder) {
  Button& button = card->addButton();
  button.bind(*card, "ObjectBehaviour.MoreObj", {std::string("a")});
  button.bind(*card, "ObjectBehaviour.MoreObj", {std::string("b")});
  EXPECT_TRUE(scene.tap(*card).ok);
  EXPECT_EQ(producer->bought, "ab");

  struct Blocked {
    const char* why;
    std::function<void()> block;
    std::function<void()> unblock;
  };
  Node* parent = &scene.createNode("Parent");
  // Puts an ancestor above the card, so that two of the cases can block the tap without changing
  // the card itself.
  card->setParent(parent);
  // Each unblock restores the state its block changed, so a case is refused for its own reason and
  // not for an earlier one. The image cases need block to run first, because it adds the image
  // that unblock reads.
  const Blocked blocked[] = {
      {"not interactable", [&] { button.setInteractable(false); }, [&] { button.setInteractable(true); }},
      {"hidden ancestor", [&] { parent->setActive(false); }, [&] { parent->setActive(true); }},
      {"closed window", [&] { parent->setScale({0, 0, 0}); }, [&] { parent->setScale({1, 1, 1}); }},
      {"image disabled", [&] { card->addImage().setEnabled(false); }, [&] { card->image()->setEnabled(true); }},
      {"image takes no taps", [&] { card->addImage().setAcceptsTaps(false); },
       [&] { card->image()->setAcceptsTaps(true); }},
  };
  for (const Blocked& b : blocked) {
    SCOPED_TRACE(b.why);
    b.block();
    EXPECT_FALSE(scene.tap(*card).ok);
    // A refused tap must run none of the bindings, not just report failure.
    EXPECT_EQ(producer->bought, "ab");
    b.unblock();
  }
  EXPECT_FALSE(scene.tap(*count).ok) << "a node without a button";
}

TEST_F(CommandsTest, TapReportsABindingWhoseTargetIsGoneAndRunsTheRest) {
  Node& other = scene.createNode("Other");
  Button& button = card->addButton();
  // The lost target is bound first: if the tap stopped at the first failure, taps would stay 0.
  button.bind(other, "ObjectBehaviour.GetByHand");
  button.bind(*card, "ObjectBehaviour.GetByHand");
  other.destroy();
  // destroy() takes effect at the end of a frame, so the target is gone only after this call, and
  // the reference other must not be used any more.
  scene.frame(0.1f);
  const CommandResult result = scene.tap(*card);
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.error, "ObjectBehaviour.GetByHand: its target node is gone");
  EXPECT_EQ(producer->taps, 1);
}

TEST_F(CommandsTest, SetSliderSetsTheValueAndRunsItsCommand) {
  Node& slider = scene.createNode("Sound");
  // Bound without arguments: the slider passes its new value as the command's float.
  slider.addSlider().bind(*card, "ObjectBehaviour.ChangeSound");
  EXPECT_TRUE(scene.setSlider(slider, 0.25f).ok);
  EXPECT_EQ(slider.slider()->value(), 0.25f);
  EXPECT_EQ(producer->volume, 0.25f);
  // 7 lies above the slider's range, and the command gets the clamped value, not the one asked
  // for.
  EXPECT_TRUE(scene.setSlider(slider, 7).ok);
  EXPECT_EQ(producer->volume, 1.0f) << "clamped to the slider's range";
  slider.slider()->setValue(0.5f);
  EXPECT_EQ(producer->volume, 1.0f) << "setting the value in code runs no command";
}

}  // namespace
}  // namespace tt::testing

#pragma once
// The registry of user commands ("Component.Operation") and readable fields
// ("Component.field"). Buttons, the web bridge, the console of tuber-sim and
// the tests all run the game through it. Failures are values, never crashes:
// an unknown command, a missing component or unreadable arguments come back as
// an error text.

#include <cstddef>
#include <new>
#include <initializer_list>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/CommandArg.h"
#include "platform/Node.h"

namespace tt::platform {

class Scene;

enum class ArgType { Bool, Int, Float, String, Node };
std::string_view argTypeName(ArgType type);

struct [[nodiscard]] CommandResult {
  bool ok = true;
  std::string error;   // why it failed; empty when ok
  CommandArg value;    // what the operation or field returned, if anything
  static CommandResult failure(std::string error) { return {false, std::move(error), {}}; }
  explicit operator bool() const { return ok; }
};

// Reading an argument as the type an operation expects; text is parsed
// ("12", "2.5", "true", a node path), a node path is looked up in `scene`.
namespace args {
bool read(const CommandArg& arg, Scene& scene, bool& out);
bool read(const CommandArg& arg, Scene& scene, int& out);
bool read(const CommandArg& arg, Scene& scene, float& out);
bool read(const CommandArg& arg, Scene& scene, std::string& out);
bool read(const CommandArg& arg, Scene& scene, Node*& out);

template <class A>
constexpr ArgType typeOf() {
  using D = std::remove_cvref_t<A>;
  if constexpr (std::is_same_v<D, bool>) return ArgType::Bool;
  else if constexpr (std::is_same_v<D, int>) return ArgType::Int;
  else if constexpr (std::is_same_v<D, float>) return ArgType::Float;
  else if constexpr (std::is_same_v<D, std::string> || std::is_same_v<D, std::string_view>) return ArgType::String;
  else if constexpr (std::is_same_v<D, Node*>) return ArgType::Node;
  else static_assert(sizeof(A) == 0, "command arguments are bool, int, float, std::string or Node*");
}
template <class A>
using Stored = std::conditional_t<std::is_same_v<std::remove_cvref_t<A>, std::string_view>, std::string,
                                  std::remove_cvref_t<A>>;

template <class R>
CommandArg wrap(R&& value) {
  using D = std::remove_cvref_t<R>;
  if constexpr (std::is_same_v<D, bool> || std::is_same_v<D, int> || std::is_same_v<D, float> ||
                std::is_same_v<D, std::string> || std::is_same_v<D, Node*>) {
    return CommandArg(std::forward<R>(value));
  } else if constexpr (std::is_convertible_v<D, std::string_view>) {
    return CommandArg(std::string(std::string_view(value)));
  } else if constexpr (std::is_integral_v<D>) {
    return CommandArg(static_cast<int>(value));
  } else if constexpr (std::is_floating_point_v<D>) {
    return CommandArg(static_cast<float>(value));
  } else if constexpr (std::is_convertible_v<D, Node*>) {
    return CommandArg(static_cast<Node*>(value));
  } else {
    return CommandArg();
  }
}
}  // namespace args

class Commands {
 public:
  // An operation with any of the argument types above; its return value, when
  // it has one of those types, comes back in CommandResult::value.
  template <class T, class R, class... A>
  void add(std::string name, R (T::*operation)(A...)) {
    addEntry<T, R, A...>(std::move(name), [operation](T& self, A... a) -> R { return (self.*operation)(a...); });
  }
  template <class T, class R, class... A>
  void add(std::string name, R (T::*operation)(A...) const) {
    addEntry<T, R, A...>(std::move(name), [operation](T& self, A... a) -> R { return (self.*operation)(a...); });
  }

  // An operation of a part the component owns (`part`, a member of T): the
  // command is named for the component and runs on the part.
  template <class T, class P, class R, class... A>
  void add(std::string name, P T::*part, R (P::*operation)(A...)) {
    addEntry<T, R, A...>(std::move(name),
                         [part, operation](T& self, A... a) -> R { return ((self.*part).*operation)(a...); });
  }

  // A readable field: `getter` returns a label node, a text or a number.
  template <class T, class F>
  void addField(std::string name, F getter) {
    Field field;
    field.find = &findComponent<T>;
    field.read = &readWith<T, F>;
    keep(field.getter, getter);
    addFieldEntry(std::move(name), std::move(field));
  }

  CommandResult invoke(Node& target, std::string_view command, std::span<const CommandArg> arguments = {}) const;
  CommandResult invoke(Node& target, std::string_view command, std::initializer_list<CommandArg> arguments) const {
    return invoke(target, command, std::span<const CommandArg>(arguments.begin(), arguments.size()));
  }
  // "Component.field", or a bare "field" found on any component of the target.
  CommandResult readField(Node& target, std::string_view name) const;
  // The field as text: a label node gives its label's text, numbers are written out.
  CommandResult fieldText(Node& target, std::string_view name) const;

  bool has(std::string_view command) const;
  std::vector<std::string> commandNames() const;
  std::vector<std::string> fieldNames() const;
  // "ObjectBehaviour.MoreObj(string)"
  std::string signature(std::string_view command) const;

 private:
  // What a command or a field runs is held as a plain function and the small
  // object it calls (the member pointers it was given), never as a
  // std::function: each of those made a class of its own with its run-time
  // type name, and the commands' names were a tenth of the web module.
  static constexpr std::size_t kKept = 4 * sizeof(void*);
  struct alignas(std::max_align_t) Kept {
    unsigned char bytes[kKept];
  };
  template <class F>
  static void keep(Kept& kept, const F& object) {
    static_assert(std::is_trivially_copyable_v<F> && std::is_trivially_destructible_v<F>,
                  "a command or field keeps only member pointers and plain values");
    static_assert(sizeof(F) <= kKept && alignof(F) <= alignof(Kept), "a command or field keeps at most four words");
    ::new (static_cast<void*>(kept.bytes)) F(object);
  }
  template <class F>
  static const F& kept(const Kept& kept) {
    return *std::launder(reinterpret_cast<const F*>(kept.bytes));
  }

  struct Entry {
    std::vector<ArgType> params;
    Component* (*find)(Node&) = nullptr;
    CommandResult (*call)(const Kept&, Component&, std::span<const CommandArg>, Scene&, std::string_view) = nullptr;
    Kept operation{};
  };
  struct Field {
    Component* (*find)(Node&) = nullptr;
    CommandArg (*read)(const Kept&, Component&) = nullptr;
    Kept getter{};
  };

  template <class T>
  static Component* findComponent(Node& node) {
    return node.getComponent<T>();
  }
  template <class T, class F>
  static CommandArg readWith(const Kept& getter, Component& c) {
    return args::wrap(kept<F>(getter)(static_cast<T&>(c)));
  }
  template <class T, class R, class Call, class... A>
  static CommandResult callKept(const Kept& operation, Component& c, std::span<const CommandArg> given, Scene& scene,
                                std::string_view command) {
    return callWith<T, R, A...>(static_cast<T&>(c), kept<Call>(operation), given, scene, command,
                                std::index_sequence_for<A...>{});
  }

  template <class T, class R, class... A, class Call>
  void addEntry(std::string name, Call call) {
    Entry entry;
    entry.params = {args::typeOf<A>()...};
    entry.find = &findComponent<T>;
    entry.call = &callKept<T, R, Call, A...>;
    keep(entry.operation, call);
    addCommandEntry(std::move(name), std::move(entry));
  }

  template <class T, class R, class... A, class Call, std::size_t... I>
  static CommandResult callWith(T& self, const Call& call, std::span<const CommandArg> given, Scene& scene,
                                std::string_view command, std::index_sequence<I...>) {
    std::tuple<args::Stored<A>...> values;
    std::size_t bad = sizeof...(A);
    auto readOne = [&](std::size_t index, auto& out) {
      if (bad == sizeof...(A) && !args::read(given[index], scene, out)) bad = index;
    };
    (readOne(I, std::get<I>(values)), ...);
    (void)readOne;
    (void)scene;
    if (bad != sizeof...(A)) return badArgument(command, bad, given[bad], argTypes<A...>()[bad]);
    CommandResult result;
    if constexpr (std::is_void_v<R>) {
      call(self, std::get<I>(values)...);
    } else {
      result.value = args::wrap(call(self, std::get<I>(values)...));
    }
    return result;
  }
  template <class... A>
  static std::vector<ArgType> argTypes() {
    return {args::typeOf<A>()...};
  }
  static CommandResult badArgument(std::string_view command, std::size_t index, const CommandArg& given,
                                   ArgType expected);

  void addCommandEntry(std::string name, Entry entry);
  void addFieldEntry(std::string name, Field field);
  const Field* fieldFor(Node& target, std::string_view name, Component*& component, std::string& error) const;

  std::map<std::string, Entry, std::less<>> commands_;
  std::map<std::string, Field, std::less<>> fields_;
};

}  // namespace tt::platform

namespace tt {
using namespace platform;
}

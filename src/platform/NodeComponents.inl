#pragma once
// Template members of Node that need the complete Component.

#include <type_traits>

#include "platform/Component.h"

namespace tt::platform {

namespace detail {
template <class T>
Component* cloneComponent(const Component& original) {
  return new T(static_cast<const T&>(original));
}
template <class T>
constexpr bool markedCreateFirst() {
  if constexpr (requires { T::createFirst; }) {
    return static_cast<bool>(T::createFirst);
  } else {
    return false;
  }
}
// Whether T has an Update of its own; when that cannot be told (an Update
// out of reach or overloaded) it counts as one.
template <class T>
constexpr bool overridesUpdate() {
  if constexpr (requires { &T::Update; }) {
    return !std::is_same_v<decltype(&T::Update), void (Component::*)(float)>;
  } else {
    return true;
  }
}
}  // namespace detail

template <class T, class... Args>
T& Node::addComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
  Component* (*cloner)(const Component&) = nullptr;
  if constexpr (std::is_copy_constructible_v<T>) cloner = &detail::cloneComponent<T>;
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  component->createFirst_ = detail::markedCreateFirst<T>();
  component->updates_ = detail::overridesUpdate<T>();
  return static_cast<T&>(attach(std::move(component), cloner));
}

template <class T>
T* Node::getComponent() const {
  for (const auto& component : components_) {
    if (auto* typed = dynamic_cast<T*>(component.get()); typed && !component->destroyed_) return typed;
  }
  return nullptr;
}

template <class T>
std::vector<T*> Node::getComponents() const {
  std::vector<T*> found;
  for (const auto& component : components_) {
    if (auto* typed = dynamic_cast<T*>(component.get()); typed && !component->destroyed_) found.push_back(typed);
  }
  return found;
}

template <class T>
T* Node::getComponentInChildren() const {
  if (T* own = getComponent<T>()) return own;
  for (const auto& child : children_) {
    if (T* found = child->getComponentInChildren<T>()) return found;
  }
  return nullptr;
}

}  // namespace tt::platform

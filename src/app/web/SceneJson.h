#pragma once
// Writes scene nodes in the page's JSON form: a whole record for a node the
// page has not seen, or only the property groups that changed.

#include <cstdint>
#include <vector>

#include "app/web/JsonWriter.h"
#include "platform/Node.h"
#include "platform/Scene.h"

namespace tt::web {

// "button", "slider", "scroll", "image", "label" or "node": the element the page makes.
const char* nodeKind(const platform::Node& node);

// Every property of the node. `withIndex` adds its place among its siblings
// when it is not the last (a node created in front of existing ones).
void writeNodeRecord(JsonWriter& json, const platform::Node& node, bool withIndex);

// The properties of the changed groups (Change bits), keyed by id.
void writeNodeChange(JsonWriter& json, const platform::Node& node, std::uint32_t groups);

// The records of every node below the scene's root, parents first, children in order.
void writeTree(JsonWriter& json, const platform::Scene& scene);

// The ids of those nodes in the same order, so the tree can be sent in parts.
std::vector<platform::NodeId> treeOrder(const platform::Scene& scene);

}  // namespace tt::web

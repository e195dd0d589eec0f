#pragma once
// Builds one producer card of the table: its node subtree under the biome's
// group ("Cards_<k>") with the names and style keys the renderer and the game
// look for, and its ObjectBehaviour, configured and wired to the card's own
// parts. Links to other producers and to the biome's labels are made at
// creation from the producer table it is handed (producers, potato, comrade
// total), so the scene builder only has to build the 50 cards in table order
// and list them.
//
// Card_<n>                      producer (inactive until opened)   "producer"
// ├─ Cover                      locked cover (child 0, inactive)   "producer-cover"
// │  ├─ Cover_unlock            label                              "cover-unlock"
// │  ├─ Cover_get               label                              "cover-get"
// │  └─ Cover_lock              image "Lock"                       "cover-lock"
// └─ Open                       open view (child 1)                "producer-open"
//    ├─ Name                    label: localised name              "producer-name"
//    ├─ Next_product            image                              "next-product"
//    ├─ Panel                   button: GetByHand                  "producer-panel"
//    │  ├─ OI_badge             button: GetOI (inactive)           "oi-badge"
//    │  │  └─ OI_number         label "0"                          "oi-number"
//    │  ├─ Product              image: img_object                  "product-picture"
//    │  └─ Count                                                   "count-holder"
//    │     ├─ OI_fill           image, fill 0                      "oi-fill"
//    │     └─ All_count_object  label "1"                          "count"
//    ├─ Output                  label                              "output"
//    ├─ Output_picture          image: what a cycle delivers       "output-picture"
//    ├─ Timer                   label "0s"                         "timer"
//    ├─ Cycle_fill              image, fill 0                      "cycle-fill"
//    ├─ Auto_marker             image (inactive)                   "auto-marker"
//    ├─ Promote_button          button (inactive), caption and OI cost "promote-button"
//    ├─ Buy_button              button: BuyObject, image           "buy-button"
//    │  ├─ Buy_label            label                              "buy-label"
//    │  └─ Buy_cost             next press's cost or shortfall     "buy-cost"
//    │     ├─ Buy_need          label "Need" (inactive)            "buy-need"
//    │     └─ Cost_previosly, Cost_potato, Cost_comrades: parts    "buy-cost-part"
//    │        (each: Picture "buy-cost-picture", Amount "buy-cost-label")
//    ├─ Price_panel             (inactive)                         "price-panel"
//    │  ├─ Price_previosly      row: Picture + Price               "price-row"
//    │  ├─ Price_potato         row                                "price-row"
//    │  └─ Price_comrades       row                                "price-row"
//    │     (each row: Picture "price-picture", Price "price-label")
//    └─ Card_marker             image (inactive)                   "card-marker"

#include "platform/Node.h"
#include "platform/Scene.h"
#include "production/ProducerTable.h"

namespace tt::content {
struct ProducerConfig;
}

namespace tt {

class ObjectBehaviour;

// `indexInTable` is the producer's place in allObjects (0 … 49); it must
// match the configured number, so a table built out of order fails loudly
// (std::invalid_argument) instead of linking the wrong producers.
ObjectBehaviour& BuildProducerView(platform::Scene& scene, platform::Node& group,
                                   const content::ProducerConfig& config, int indexInTable,
                                   const production::ProducerTable& table, production::ProductionHost& host);

}  // namespace tt

#pragma once
// The comrade ticker: once per period the comrades' owner earns the comrade
// rate, and the bar shows how far the period has run. Built with the manager
// operations it calls (ComradesHost); the scene builder hands it the owner,
// the total's label and the bar.

#include <string>
#include <string_view>

#include "platform/Commands.h"
#include "platform/Component.h"
#include "platform/Node.h"
#include "comrades/ComradesHost.h"
#include "comrades/Comrades.h"

namespace tt {

class ComradesBehaviour : public Component {
 public:
  explicit ComradesBehaviour(comrades::ComradesHost& host) : host_(&host) {}

  float timeForNewObject = 1.0f;  // seconds left in the period (the configured period at first)
  float tempTime = 1.0f;          // the period, copied at creation
  bool isStart = false;           // a period is running
  comrades::Comrades* owner = nullptr;  // earns what the ticker adds
  Label* allComrades = nullptr;   // shows the comrade total
  Image* progress = nullptr;      // how far the period has run
  std::string comr_1, comr_2, comr_3, comr_4, comr_5;  // partial sums of the last rate

  std::string_view typeName() const override { return "ComradesBehaviour"; }
  void Awake() override;
  void Update(float dt) override;
  void remapReferences(const NodeMap& map) override;

  // Adds a suffix number to the comrade total and the lifetime counter.
  void MoreObj(std::string plusMoney);

  static void RegisterCommands(Commands& commands);

 private:
  Sequence Tick();
  comrades::ComradesHost* host_;
};

}  // namespace tt

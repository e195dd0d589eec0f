// data/comrades.json: {"comment": …, "tickerPeriod": 1.0}.

#include "content/ContentReaders.h"
#include "content/JsonEntry.h"

namespace tt::content {

// The ticker period is the only value taken from the file; the upgrade costs are compile-time
// constants of ComradesConfig, so the data cannot change them.
ComradesConfig ReadComrades(std::string_view text, const std::string& file) {
  const nlohmann::json document = ParseContentJson(text, file);
  const JsonEntry top(document, file, "", {"comment", "tickerPeriod"});
  ComradesConfig comrades;
  comrades.tickerPeriod = top.PositiveSeconds("tickerPeriod");
  return comrades;
}

}  // namespace tt::content

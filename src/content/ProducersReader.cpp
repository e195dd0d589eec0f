// data/producers.json: {"comment": …, "producers": [ {one entry per producer} ]}.

#include <optional>
#include <vector>

#include "content/ContentError.h"
#include "content/ContentReaders.h"
#include "content/JsonEntry.h"
#include "content/SuffixNumberText.h"
#include "state/IntegerText.h"

namespace tt::content {
namespace {

using nlohmann::json;

std::string ProducerName(int number) { return "Card_" + std::to_string(number); }

// The number of a name "Card_<n>" with n = 1 … 50 written without leading
// zeros; nothing for any other text.
std::optional<int> ProducerNumber(const std::string& name) {
  constexpr std::string_view prefix = "Card_";
  if (!name.starts_with(prefix)) return std::nullopt;
  const std::optional<int> read = state::ReadInteger(std::string_view(name).substr(prefix.size()));
  if (!read || *read < 1 || *read > kProducerCount) return std::nullopt;
  const int number = *read;
  if (ProducerName(number) != name) return std::nullopt;
  return number;
}

ProducerConfig ReadProducer(const json& object, const std::string& file, int number) {
  ProducerConfig producer;
  producer.number = number;
  producer.name = ProducerName(number);
  producer.biome = (number - 1) / kProducersPerBiome + 1;
  const bool last = number % kProducersPerBiome == 0;

  const JsonEntry entry(object, file, producer.name,
                        {"name", "timeForNewObject", "countPrevioslyForOne", "cell_potato", "cell_comrads",
                         "cell_previosly", "forOpenNext", "title", "titleAsObject"});
  producer.timeForNewObject = entry.PositiveSeconds("timeForNewObject");
  producer.countPrevioslyForOne = entry.SuffixNumber("countPrevioslyForOne");
  producer.cell_potato = entry.SuffixNumber("cell_potato");
  producer.cell_comrads = entry.SuffixNumber("cell_comrads");

  // The game tests the text "0" for "no lower-unit price", so zero is written
  // exactly so; a biome's first producer has nothing below it to pay with.
  producer.cell_previosly = entry.SuffixNumber("cell_previosly", /*allowZero=*/true);
  if (producer.IsFirstOfBiome() && producer.cell_previosly != "0")
    entry.Fail("cell_previosly", "must be \"0\" for the first producer of a biome: " +
                                     Quoted(producer.cell_previosly));
  if (producer.cell_previosly != "0" && ReadSuffixNumberText(producer.cell_previosly)->zero)
    entry.Fail("cell_previosly", "write no lower-unit price as \"0\": " + Quoted(producer.cell_previosly));

  // The tenth producer of a biome opens nothing: the next biome's first
  // producer opens only when that biome is bought.
  if (last) {
    if (entry.Has("forOpenNext"))
      entry.Fail("forOpenNext", "the last producer of a biome opens no next producer (biomes are bought)");
  } else {
    producer.forOpenNext = entry.PositiveWhole("forOpenNext");
    producer.nextObject = ProducerName(number + 1);
  }

  const JsonEntry title = entry.Object("title", {"en", "ru"});
  producer.title.en = title.Text("en");
  producer.title.ru = title.Text("ru");
  const JsonEntry asObject = entry.Object("titleAsObject", {"en", "ru"});
  producer.titleAsObject.en = asObject.Text("en");
  producer.titleAsObject.ru = asObject.Text("ru");
  return producer;
}

}  // namespace

std::vector<ProducerConfig> ReadProducers(std::string_view text, const std::string& file) {
  const json document = ParseContentJson(text, file);
  const JsonEntry top(document, file, "", {"comment", "producers"});
  const json& list = top.Require("producers");
  if (!list.is_array()) top.Fail("producers", "not a list: " + Quoted(list));

  // Names first, so that a missing or doubled producer is reported as such
  // rather than as whatever field happens to differ.
  std::vector<int> numbers;
  std::vector<bool> seen(kProducerCount + 1, false);
  for (std::size_t i = 0; i < list.size(); ++i) {
    const std::string where = "entry " + std::to_string(i + 1);
    if (!list[i].is_object()) throw ContentError(file, where, "", "not an object: " + Quoted(list[i]));
    const auto name = list[i].find("name");
    if (name == list[i].end()) throw ContentError(file, where, "name", "missing");
    if (!name->is_string()) throw ContentError(file, where, "name", "not a text: " + Quoted(*name));
    const auto number = ProducerNumber(name->get<std::string>());
    if (!number)
      throw ContentError(file, where, "name", "not a producer name (Card_1 … Card_50): " + Quoted(*name));
    if (seen[*number]) throw ContentError(file, ProducerName(*number), "name", "listed twice");
    seen[*number] = true;
    numbers.push_back(*number);
  }
  for (int number = 1; number <= kProducerCount; ++number)
    if (!seen[number]) throw ContentError(file, ProducerName(number), "", "missing");
  for (std::size_t i = 0; i < numbers.size(); ++i)
    if (numbers[i] != static_cast<int>(i) + 1)
      throw ContentError(file, ProducerName(numbers[i]), "name",
                         "out of order: entry " + std::to_string(i + 1) + " must be " +
                             ProducerName(static_cast<int>(i) + 1));

  std::vector<ProducerConfig> producers;
  producers.reserve(kProducerCount);
  for (std::size_t i = 0; i < list.size(); ++i)
    producers.push_back(ReadProducer(list[i], file, static_cast<int>(i) + 1));
  return producers;
}

}  // namespace tt::content

/*
 * Turns a producer number into picture names by splitting it into a biome and a place within it,
 * both counted from 1.
 */
#include "production/ProducerPictures.h"

#include "content/Content.h"

namespace tt::production {
namespace {

// With ten per biome, number 12 gives biome 2, place 2.
int BiomeOf(int number) { return (number - 1) / content::kProducersPerBiome + 1; }
int PlaceOf(int number) { return (number - 1) % content::kProducersPerBiome + 1; }

std::string Icon(int place, int number) { return "Icon_" + std::to_string(place) + "_" + std::to_string(BiomeOf(number)); }

}  // namespace

std::string PotatoPicture(int number) { return "Potato_" + std::to_string(BiomeOf(number)); }

std::string OwnPicture(int number) {
  const int place = PlaceOf(number);
  return Icon(place == content::kProducersPerBiome ? place + 1 : place, number);
}

std::string NextPicture(int number) { return Icon(PlaceOf(number) + 1, number); }

// Place 1 is handled first, so number - 1 never falls into the previous biome: 11 gives Potato_2,
// 12 gives Icon_1_2.
std::string DeliveredPicture(int number) {
  return PlaceOf(number) == 1 ? PotatoPicture(number) : OwnPicture(number - 1);
}

}  // namespace tt::production

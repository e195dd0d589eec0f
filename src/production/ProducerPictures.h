#pragma once
// The pictures a producer card draws, from the producer's number alone: its
// own unit, the next one of its biome, what one cycle delivers, and the parts
// of its price. Each picture is that of what it stands for, so a producer's
// units never share the biome potato's picture.

#include <string>

namespace tt::production {

// The biome's potato, "Potato_<b>".
std::string PotatoPicture(int number);
// A unit of the producer: "Icon_<place>_<b>"; the last of a biome shows the
// biome's final product ("Icon_11_<b>").
std::string OwnPicture(int number);
// The next producer of the biome (the last shows its own product again).
std::string NextPicture(int number);
// What one cycle delivers: the potato for a biome's first producer, else a
// unit of the producer below.
std::string DeliveredPicture(int number);

inline constexpr const char* kComradesPicture = "Comrades";

}  // namespace tt::production

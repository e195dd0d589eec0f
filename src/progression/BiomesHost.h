#pragma once
// What buying a biome asks of the rest of the game: the click, whether the
// biome's first producer is on the table, that producer shown with its first
// unit, and what a bought biome brings to the producers waiting for it and
// to the comrades.

namespace tt::progression {

class BiomesHost {
 public:
  virtual void PlayClick() = 0;
  // Biome `biome`'s first producer and the resource label of the biome
  // before are in the scene.
  virtual bool BiomeOnTable(int biome) const = 0;
  // Biome `biome`'s first producer on the table, with one unit.
  virtual void ShowFirstProducer(int biome) = 0;
  // After the purchase is stored: the producers a card opened meanwhile come
  // onto the table, and the comrades learn of the biome.
  virtual void BiomeBought(int biome) = 0;

 protected:
  ~BiomesHost() = default;
};

}  // namespace tt::progression

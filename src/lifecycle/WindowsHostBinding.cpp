// The manager's side of the shared windows (windows::Windows): their timed
// steps run as the manager's sequences, the collection's cards go back when
// it closes with the tabs, a bought biome's tab refreshes its buy button, and
// the main menu shows the level's step marks.

#include <utility>

#include "content/Content.h"
#include "lifecycle/GamesManager.h"
#include "lifecycle/WindowsHostBinding.h"

namespace tt {

void WindowsHostBinding::RunSequence(Sequence sequence) { game_.RunSequence(std::move(sequence)); }

void WindowsHostBinding::CollectionClosed() { game_.ReturnCollectionCards(); }

void WindowsHostBinding::BiomeTabSelected(int tab) {
  if (tab >= content::kFirstBoughtBiome) game_.biomes.RefreshBiomButton(content::BiomeButtonIndex(tab));
}

void GamesManager::OpenMainMenu() { windows.OpenMainMenu(rank.view.subLevel, rank.allStepLevel(), rank.curStepLevel()); }

}  // namespace tt

#pragma once
// The achievements' owner: the identifiers of the game services' ten
// achievements, each reported once (the stored int under its identifier
// marks it handled), and those reached while the player was signed out kept
// ("<identifier>_pending") and reported at the next sign-in.

#include <array>
#include <string>

namespace tt::platform {
struct Services;
}

namespace tt::progression {

class Achievements {
 public:
  // The store and the game services it reports to, outliving it.
  void Bind(const platform::Services& services);

  // The identifiers; empty until configured.
  std::string achive_1_biom, achive_2_biom, achive_3_biom, achive_4_biom, achive_5_biom;
  std::string achive_green_resources, achive_process_31, achive_process_19, achive_1_biom_part_2, achive_level_100;

  // Reports achievement `achive_name` once; one reached while signed out
  // waits, marked pending, for the next sign-in.
  void SetAchivement(const std::string& achive_name, float progress);
  // At sign-in: reports the pending ones.
  void ReportPendingAchievements();
  // The ten identifiers, in the order the achievement list shows them.
  std::array<const std::string*, 10> AchievementIds() const;

 private:
  const platform::Services* services_ = nullptr;
};

}  // namespace tt::progression

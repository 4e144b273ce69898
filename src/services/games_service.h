#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace hn {

using Bytes = std::vector<std::uint8_t>;

enum class SignInStatus { Success, InternalError, Canceled };
enum class SavedGameRequestStatus { Success, TimeoutError, InternalError, AuthenticationError, BadInputError };

const char* ToString(SignInStatus status);
const char* ToString(SavedGameRequestStatus status);

/// An opened saved game.
struct SavedGameMetadata {
  std::string name;
  std::string description;
  double playedSeconds = 0;
  std::int64_t revision = 0;  ///< Lets a commit tell that another device has written since the opening.
};

struct AchievementState {
  std::string id;
  int steps = 0;
  int totalSteps = 1;
  bool hidden = false;  ///< Not listed until it is complete.

  bool Completed() const { return steps >= totalSteps; }
};

/// Sign-in, saved games, achievements and leaderboards. Answers come on the main thread, never during the call.
/// Everything but `Activate` and `SignIn` needs a signed-in player.
class IGamesService {
public:
  using Opened = std::function<void(SavedGameRequestStatus, std::optional<SavedGameMetadata>)>;
  using Read = std::function<void(SavedGameRequestStatus, const Bytes&)>;
  using Committed = std::function<void(SavedGameRequestStatus)>;

  virtual ~IGamesService() = default;

  /// Readies the service; may be repeated, and may throw.
  virtual void Activate() = 0;
  virtual void SignIn(std::function<void(SignInStatus)> done) = 0;
  virtual bool IsSignedIn() const = 0;

  /// Opens a saved game, an empty one if there is none. Of conflicting versions the longest played is kept.
  virtual void OpenSavedGame(const std::string& name, Opened done) = 0;
  virtual void ReadSavedGame(const SavedGameMetadata& game, Read done) = 0;
  /// Stores `data` under the description and played time that `game` now holds.
  virtual void CommitSavedGame(const SavedGameMetadata& game, const Bytes& data, Committed done) = 0;

  /// Reports are sent and forgotten; one with an unknown identifier is dropped.
  virtual void ReportAchievementProgress(const std::string& id, double percent) = 0;
  virtual void IncrementAchievement(const std::string& id, int steps) = 0;
  virtual void ReportScore(std::int64_t score, const std::string& leaderboardId) = 0;
  virtual void LoadAchievements(std::function<void(const std::vector<AchievementState>&)> done) = 0;

  virtual void ShowAchievements() = 0;
  virtual void ShowLeaderboard(const std::string& leaderboardId) = 0;
};

}  // namespace hn

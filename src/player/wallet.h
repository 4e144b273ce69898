#pragma once

namespace hn {

/// What the player has earned. Every counter stays between 0 and the largest `int`.
class Wallet {
public:
  int playerExperience = 0;
  int playerExperienceBeforeUpdate = 0;  ///< Where the experience bar starts its run. Not saved.
  int playerCash = 0;
  int playerLetters = 0;
  int _totalPalletsDelivered = 0;  ///< Grows through `Achievements::PalletsDeliveredIcrement`.

  void AddExperience(int value);
  int GetCurrentExperience() const { return playerExperience; }
  int GetPreviousExperience() const { return playerExperienceBeforeUpdate; }
  void SetPreviousExperienceAfterUpdate() { playerExperienceBeforeUpdate = playerExperience; }

  void AddCash(int value);
  void SubstractCash(int value);
  int GetCurrentCash() const { return playerCash; }

  void AddLetters(int value);
  void SubstractLetters(int value);
  int GetCurrentLetters() const { return playerLetters; }

  void AddPalletsDelivered(int count);

  int SmallTokenCount() const { return smallTokenCount; }
  int BigTokenCount() const { return bigTokenCount; }
  void SetSmallTokenCount(int count);
  void SetBigTokenCount(int count);

  /// A negative amount spends. These do not save; `MissionManager`'s operations of the same names do.
  void AddSmallTokens(int amount);
  void AddBigTokens(int amount);

private:
  int smallTokenCount = 0;
  int bigTokenCount = 0;
};

}  // namespace hn

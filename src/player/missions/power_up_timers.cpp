/*
 * Keeps one end time per power-up as text and turns it to "0" once it has passed. Expiry is
 * checked on reading, not by a timer, which is why even the getters change the table. Loading and
 * saving move the texts to and from numbered preferences.
 */
#include "player/missions/power_up_timers.h"

#include "core/texts.h"
#include "engine/scene/application.h"
#include "engine/storage/preferences.h"
#include "services/local_time.h"

namespace hn {
namespace {

constexpr const char* kOff = "0";

std::string KeyOf(int index) { return "PowerUp_" + std::to_string(index); }

// An empty text counts as off too.
bool IsOn(const std::string& status) { return !status.empty() && status != kOff; }

void TurnOffIfEnded(std::string& status) {
  if (!IsOn(status)) return;
  const auto end = ParseDateTime(status);
  // A text that does not parse also turns the power-up off, so it cannot stay on forever.
  if (!end || LocalNow() >= *end) status = kOff;
}

}  // namespace

PowerUpTimers::PowerUpTimers() { _currentPowerUpsResetTimesDataTable.fill(kOff); }

bool PowerUpTimers::IsActive(int index) { return IsOn(GetPowerUpStatus(index)); }

std::string PowerUpTimers::GetPowerUpStatus(int index) {
  std::string& status = _currentPowerUpsResetTimesDataTable.at(index);
  TurnOffIfEnded(status);
  return status;
}

void PowerUpTimers::ActivatePowerUp(int index, const std::string& endTime) {
  _currentPowerUpsResetTimesDataTable.at(index) = endTime;
  SavePowerUpStatus();
}

void PowerUpTimers::LoadPowerUpStatus() {
  for (int index = 0; std::string & status : _currentPowerUpsResetTimesDataTable) {
    // The current text is passed as the fallback for a missing key.
    status = App().Get<Preferences>().GetString(KeyOf(index++), status);
  }
}

void PowerUpTimers::UpdatePowerUpState() {
  for (std::string& status : _currentPowerUpsResetTimesDataTable) TurnOffIfEnded(status);
}

void PowerUpTimers::SavePowerUpStatus() {
  Preferences& preferences = App().Get<Preferences>();
  for (int index = 0; index < kPowerUpCount; ++index) {
    // GetPowerUpStatus checks the time again, so one that has just ended is written as "0".
    if (IsOn(_currentPowerUpsResetTimesDataTable[index])) preferences.SetString(KeyOf(index), GetPowerUpStatus(index));
  }
  preferences.Save();
}

}  // namespace hn

/*
 * Translates between the player's state and the save record. Both directions walk the same list of
 * tables, so a table and its text cannot be paired differently in saving and in loading. The
 * counters are copied one by one, and loading raises negative ones to 0.
 */
#include "player/save/save_record.h"

#include <algorithm>

#include "player/save/save_validation.h"

namespace hn {
namespace {

/// Calls `visit` with each table text of the record and the table that it stands for.
void ForEachTable(auto& data, auto& player, auto visit) {
  // A table added here is both saved and loaded, but the signature has its own list of fields in
  // `Sign`.
  visit(data.l_s_d, player.progress.levelsSaveDataTable.values);
  visit(data.l_l_p_s_d, player.progress.levelsLootPalletSaveDataTable.values);
  visit(data.c_1_s_d, player.progress.challenges_1_SaveDataTable.values);
  visit(data.c_2_s_d, player.progress.challenges_2_SaveDataTable.values);
  visit(data.c_3_s_d, player.progress.challenges_3_SaveDataTable.values);
  visit(data.c_4_s_d, player.progress.challenges_4_SaveDataTable.values);
  visit(data.p_u_d, player.items.playerUnlockDataTable.values);
  visit(data.p_c_d, player.items.playerCurrentCustomizationDataTable);
  visit(data.p_s_d, player.settings.playerSettingsDataTable);
  visit(data.a_s, player.achievementsSaveDataTable);
}

}  // namespace

SaveData ToSaveData(const PlayerState& player) {
  SaveData data;
  ForEachTable(data, player, [](SaveData::Text& text, const auto& table) { text = CreateStringFromTable(table); });
  data.b_c_t = player._collectBoxTime;
  data.t_p_d = player.wallet._totalPalletsDelivered;
  data.e_s_d = player.wallet.playerExperience;
  data.le_s_d = player.wallet.playerLetters;
  data.ca_s_d = player.wallet.playerCash;
  data.stc = player.wallet.SmallTokenCount();
  data.btc = player.wallet.BigTokenCount();
  data.save_version = CURRENT_SAVE_VERSION;
  data.save_utc_ticks = player._currentSaveUtcTicks;
  data.sig_v = SAVE_SIGNATURE_VERSION;
  // Comes last, because it hashes the fields set above, the tokens and the save version among
  // them.
  data.sig = ComputeSaveSignatureV2(data);
  return data;
}

void ApplySaveData(const SaveData& data, PlayerState& player) {
  player.run._justCreatedFirstSave = false;
  player._currentSaveUtcTicks = data.save_utc_ticks;
  // Each table is filled to its end, so no value of the former state remains: `5,3` read into a
  // table of four gives 5, 3, 0, 0.
  ForEachTable(data, player, [](const SaveData::Text& text, auto& table) { CreateTableFromString(text, table); });
  // Works on the settings table, so it has to follow the loop that fills it.
  player.settings.NormalizeHydraulicsSpeedSetting();
  player._collectBoxTime = data.b_c_t.value_or("");
  player.wallet._totalPalletsDelivered = std::max(0, data.t_p_d);
  player.wallet.playerExperience = std::max(0, data.e_s_d);
  player.wallet.playerLetters = std::max(0, data.le_s_d);
  player.wallet.playerCash = std::max(0, data.ca_s_d);
  player.wallet.SetSmallTokenCount(data.stc);
  player.wallet.SetBigTokenCount(data.btc);
}

}  // namespace hn

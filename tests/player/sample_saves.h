/*
 * Makes save bytes for the tests, either from a stored fixture or by serialising a new player with
 * a few wallet values set.
 */
#pragma once

#include "player/save/save_bytes.h"
#include "player/save/save_record.h"
#include "services/games_service.h"
#include "support/test_run.h"

namespace hn {

inline Bytes BytesOf(const std::string& text) { return Bytes(text.begin(), text.end()); }
inline std::string TextOf(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

/// One of the saves that another serialiser wrote.
inline Bytes Sample(const std::string& name) {
  // A missing fixture throws here and is not taken for an empty save.
  return BytesOf(ReadFile(FixturePath("player/saves/" + name + ".dat")).value());
}

// Whatever is not passed stays at 0, so two such saves differ only in the values named.
inline Bytes SaveWith(int experience, int pallets = 0, int cash = 0) {
  PlayerState player;
  player.wallet.playerExperience = experience;
  player.wallet._totalPalletsDelivered = pallets;
  player.wallet.playerCash = cash;
  return SerializeSaveDataToBytes(ToSaveData(player));
}

}  // namespace hn

/*
 * Keeps the player's counters in range: additions and subtractions go through one helper that
 * stops at both ends instead of wrapping.
 */
#include "player/wallet.h"

#include <algorithm>
#include <cstdint>

#include "core/rounding.h"

namespace hn {
namespace {

// The sum is formed in 64 bits, so it cannot overflow before it is limited. Taking 50 from 30
// leaves 0.
void Change(int& counter, std::int64_t amount) { counter = std::max(0, Saturate(counter + amount)); }

}  // namespace

void Wallet::AddExperience(int value) {
  // Has to come first, while the old value is still there.
  SetPreviousExperienceAfterUpdate();
  Change(playerExperience, value);
}

void Wallet::AddCash(int value) { Change(playerCash, value); }
// Widened before the sign changes, because the lowest `int` has no positive counterpart.
void Wallet::SubstractCash(int value) { Change(playerCash, -std::int64_t{value}); }

void Wallet::AddLetters(int value) { Change(playerLetters, value); }
void Wallet::SubstractLetters(int value) { Change(playerLetters, -std::int64_t{value}); }

void Wallet::AddPalletsDelivered(int count) { Change(_totalPalletsDelivered, count); }

void Wallet::SetSmallTokenCount(int count) { smallTokenCount = std::max(0, count); }
void Wallet::SetBigTokenCount(int count) { bigTokenCount = std::max(0, count); }

void Wallet::AddSmallTokens(int amount) { Change(smallTokenCount, amount); }
void Wallet::AddBigTokens(int amount) { Change(bigTokenCount, amount); }

}  // namespace hn

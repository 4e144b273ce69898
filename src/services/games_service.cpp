/*
 * Names statuses by using the enumerator as an index, so the names must keep the enumerators'
 * order.
 */
#include "services/games_service.h"

#include <array>

namespace hn {

const char* ToString(SignInStatus status) {
  // The array is temporary, but the literals it points to last.
  return std::array{"Success", "InternalError", "Canceled"}.at(static_cast<int>(status));
}

const char* ToString(SavedGameRequestStatus status) {
  constexpr std::array kNames{"Success", "TimeoutError", "InternalError", "AuthenticationError", "BadInputError"};
  return kNames.at(static_cast<int>(status));
}

}  // namespace hn

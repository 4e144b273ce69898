#pragma once

#include <optional>
#include <string_view>
#include <vector>

// Small tools for reading our text formats. The views point into the text they were given.
namespace hn {

std::string_view Trim(std::string_view text);

/// Keeps empty pieces.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// The pieces between runs of white space.
std::vector<std::string_view> Words(std::string_view text);

/// Nothing unless the whole text is a finite number. The culture plays no part.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

}  // namespace hn

#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/data_lines.h"
#include "engine/render/model.h"

namespace hn {

/// The text of many models, by name. A mistake in a model is reported only when that model is built.
class ModelLibrary {
public:
  /// Everything under assets/models/.
  static const ModelLibrary& OfAssets();

  void AddFile(std::string_view text, std::string_view file);

  bool Has(std::string_view name) const { return _models.contains(name); }
  std::vector<std::string> Names() const;
  /// A model's lines, its heading first. A name that is unknown, or used twice, is blamed on `asker`.
  const std::vector<DataLine>& Lines(std::string_view name, const DataLine& asker) const;

  /// See LoadModel.
  Model Build(std::string_view request) const;

private:
  std::multimap<std::string, std::vector<DataLine>, std::less<>> _models;
};

}  // namespace hn

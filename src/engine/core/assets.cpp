/*
 * Finds asset files below a root folder that is worked out once from the program's own place. Path
 * prefers a file in "baked" to one of the same name in "assets", and Exists and Read both go
 * through it.
 */
#include "engine/core/assets.h"

#include <algorithm>

#include "engine/core/content_error.h"
#include "engine/storage/files.h"

namespace hn::assets {

namespace fs = std::filesystem;

const fs::path& Root() {
  static const fs::path root = [] {
    const fs::path programs = fs::read_symlink("/proc/self/exe").parent_path();
    // Uses the program's folder if it holds "assets"; otherwise a program in /usr/bin looks below
    // /usr/share.
    return fs::exists(programs / "assets") ? programs : programs.parent_path() / "share/hollinar";
  }();
  return root;
}

fs::path Path(std::string_view name) {
  const fs::path baked = Root() / "baked" / name;
  // A name found in neither folder still gives a path below "assets", so callers must expect that
  // the file may be missing.
  return fs::is_regular_file(baked) ? baked : Root() / "assets" / name;
}

bool Exists(std::string_view name) { return fs::is_regular_file(Path(name)); }

std::string Read(std::string_view name) {
  if (auto bytes = ReadFile(Path(name))) return *std::move(bytes);
  throw ContentError(name, "cannot be read");
}

std::vector<std::string> List(std::string_view folder, std::string_view extension) {
  std::vector<std::string> names;
  for (const fs::path& base : {Root() / "assets", Root() / "baked"}) {
    std::error_code absent;
    // With the error code, a missing folder counts as empty instead of throwing.
    for (const auto& entry : fs::recursive_directory_iterator(base / folder, absent)) {
      // Names are relative to the base, so Read and Path accept them as they are.
      std::string name = entry.path().lexically_relative(base).string();
      if (entry.is_regular_file() && name.ends_with(extension)) names.push_back(std::move(name));
    }
  }
  // Directories are walked in no particular order; sorting makes the result repeatable.
  std::ranges::sort(names);
  return names;
}

}  // namespace hn::assets

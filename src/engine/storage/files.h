#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace hn {

/// The bytes of a file, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// The steps of replacing a file, apart so that a test can fail each. They throw `std::system_error`.
class Disk {
public:
  virtual ~Disk() = default;

  /// Creates the file and its folders, and returns once the bytes are on the disk.
  virtual void WriteAndFlush(const std::filesystem::path& path, std::string_view bytes);
  virtual void Rename(const std::filesystem::path& from, const std::filesystem::path& to);

  /// Whatever happens on the way, `path` holds either its old bytes or the new ones.
  void Replace(const std::filesystem::path& path, std::string_view bytes);
};

/// `Disk::Replace` on the real disk. A failure is logged and gives false.
bool ReplaceFile(const std::filesystem::path& path, std::string_view bytes);

/// A new folder that is removed with all that it holds.
class TemporaryFolder {
public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::filesystem::path& Path() const { return _path; }

private:
  std::filesystem::path _path;
};

}  // namespace hn

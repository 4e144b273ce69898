/*
 * Reads whole files and replaces them in such a way that a failed write leaves the old contents in
 * place. New bytes go to a temporary neighbour, are flushed, and take over the target's name by a
 * rename. Errors travel as std::system_error until ReplaceFile turns them into a log line and
 * false.
 */
#include "engine/storage/files.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <system_error>

#include "engine/core/log.h"

namespace hn {
namespace {

namespace fs = std::filesystem;

// unique_ptr does not call this for null, so a failed fopen never reaches fclose.
struct CloseFile {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, CloseFile>;

[[noreturn]] void ThrowErrno(const std::string& path) { throw std::system_error(errno, std::generic_category(), path); }

}  // namespace

std::optional<std::string> ReadFile(const fs::path& path) {
  std::error_code error;
  const auto size = fs::file_size(path, error);
  const File file(error ? nullptr : std::fopen(path.c_str(), "rb"));
  if (!file) return std::nullopt;
  std::string bytes(size, '\0');
  // A file that shrank after its size was taken counts as unreadable. An empty file gives an empty
  // string, not nullopt.
  if (std::fread(bytes.data(), 1, size, file.get()) != size) return std::nullopt;
  return bytes;
}

void Disk::WriteAndFlush(const fs::path& path, std::string_view bytes) {
  if (path.has_parent_path()) fs::create_directories(path.parent_path());
  const File file(std::fopen(path.c_str(), "wb"));
  if (!file) ThrowErrno(path);
  if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file.get()) != bytes.size()) ThrowErrno(path);
  // fflush hands the buffered bytes to the system, and fsync waits until they are written out.
  if (std::fflush(file.get()) != 0 || fsync(fileno(file.get())) != 0) ThrowErrno(path);
}

void Disk::Rename(const fs::path& from, const fs::path& to) { fs::rename(from, to); }

void Disk::Replace(const fs::path& path, std::string_view bytes) {
  // In the same folder, so that the rename stays within one file system.
  const fs::path temporary = path.string() + ".tmp";
  try {
    WriteAndFlush(temporary, bytes);
    Rename(temporary, path);
  } catch (const std::system_error&) {
    std::error_code ignored;
    fs::remove(temporary, ignored);
    throw;
  }
}

bool ReplaceFile(const fs::path& path, std::string_view bytes) {
  try {
    Disk().Replace(path, bytes);
    return true;
  } catch (const std::system_error& error) {
    log::Error("Cannot write {}: {}", path.string(), error.what());
    return false;
  }
}

TemporaryFolder::TemporaryFolder() {
  // mkdtemp overwrites the X's in place, so it needs a string of its own.
  std::string pattern = fs::temp_directory_path() / "hollinar-XXXXXX";
  if (!mkdtemp(pattern.data())) ThrowErrno(pattern);
  _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  fs::remove_all(_path, ignored);
}

}  // namespace hn

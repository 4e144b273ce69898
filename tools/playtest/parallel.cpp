/*
 * Forks one worker per job, at most one per core at a time, and passes each answer back through a
 * file named after the job's index, since a worker cannot write to the parent's memory.
 */
#include "playtest/parallel.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "engine/storage/files.h"

namespace hn {
namespace {

[[noreturn]] void Work(const std::function<std::string(int)>& job, int index, const std::filesystem::path& answer) {
  int status = 0;
  try {
    const std::string text = job(index);
    std::ofstream(answer) << text;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "hollinar-playtest: %s\n", error.what());
    status = 1;
  }
  // Exits without unwinding, so the worker never runs the destructor of the parent's temporary
  // folder, which other workers still use.
  std::exit(status);
}

}  // namespace

std::vector<std::optional<std::string>> RunInParallel(int count, const std::function<std::string(int)>& job) {
  const TemporaryFolder folder;
  const auto answerFile = [&](int index) { return folder.Path() / std::to_string(index); };
  std::vector<std::optional<std::string>> answers(count);
  std::map<pid_t, int> running;
  for (int next = 0; next < count || !running.empty();) {
    if (next < count && running.size() < std::max(1u, std::thread::hardware_concurrency())) {
      // Text still buffered would be copied into the worker and printed twice.
      std::fflush(nullptr);
      const pid_t worker = fork();
      if (worker < 0) throw std::runtime_error("cannot start a process");
      if (worker == 0) Work(job, next, answerFile(next));
      running[worker] = next++;
      continue;
    }
    int status = 0;
    const auto finished = running.extract(wait(&status));
    // A worker that failed leaves its slot empty, and its place goes to the next job.
    if (!finished || status != 0) continue;
    std::ostringstream text;
    text << std::ifstream(answerFile(finished.mapped())).rdbuf();
    answers[finished.mapped()] = text.str();
  }
  return answers;
}

}  // namespace hn

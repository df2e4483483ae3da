// Starts programs over and over and prints, for each, the median wall time from
// starting the process to its exit (or to a line it prints, below) and the median
// of its peak memory (maximum resident set size), as lines bench/report reads:
//
//   NAME/wall_time        <TAB> nanoseconds <TAB> ns
//   NAME/max_rss          <TAB> kibibytes   <TAB> KiB
//   NAME/paired_wall_time <TAB> nanoseconds <TAB> ns   (every program but the last)
//
// The paired wall time compares a program with the last one named, start by start:
// it is the median, over the rounds, of the ratio of the program's wall time to the
// last program's in the same round, times the last program's median. A slow phase
// of a shared machine lengthens both starts of a round and cancels in their ratio,
// where it can move the two medians apart; divided by the last program's median
// wall time, the paired figure gives that median ratio back.
//
//   spawn_measure [--stdin FILE] [--until-line] RUNS EXPECTED_LINE NAME PROGRAM [ARGUMENT]...
//                 [, NAME PROGRAM [ARGUMENT]...]...
//
// With --until-line the wall time ends when EXPECTED_LINE arrives, not at the
// program's exit: a window's start-up ends at its first painted frame, and the
// tearing down that follows is no part of it.
//
// Each PROGRAM runs with its ARGUMENTs, in the environment given to spawn_measure,
// with standard input from FILE (or nothing); a lone "," starts the next program.
// The programs take turns, so that a slow phase of a shared machine falls on all of
// them alike; a first round, not counted, brings their files into the page cache. A
// run counts only when the program exits with status 0 and prints EXPECTED_LINE,
// so that a program that fails early is never measured as a fast one; otherwise
// spawn_measure stops with status 2.

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

extern char** environ;

namespace {

struct Program {
  std::string name;
  std::string path;
  std::vector<std::string> arguments;
  std::vector<std::int64_t> wall_ns;
  std::vector<std::int64_t> max_rss_kib;
};

struct Run {
  std::int64_t wall_ns;
  std::int64_t max_rss_kib;
};

std::int64_t MonotonicNanoseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return std::int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

[[noreturn]] void Fail(const std::string& message) {
  std::fprintf(stderr, "spawn_measure: %s\n", message.c_str());
  std::exit(2);
}

// Looks for one line in a program's output as it arrives, holding no more than
// the line being read: the peak memory of a program is measured, and the memory
// this process holds when it starts one would count towards it.
class LineFinder {
 public:
  explicit LineFinder(std::string_view line) : line_(line) {}

  void Take(std::string_view output) {
    while (!output.empty()) {
      const std::size_t end = output.find('\n');
      if (!found_ && partial_.size() <= line_.size())
        partial_.append(output.substr(0, std::min(end, output.size())));
      if (end == std::string_view::npos)
        return;
      found_ = found_ || partial_ == line_;
      partial_.clear();
      output.remove_prefix(end + 1);
    }
  }

  bool Found() const { return found_ || partial_ == line_; }

 private:
  std::string_view line_;
  std::string partial_;
  bool found_ = false;
};

// Runs the program once with its standard output read through a pipe and its
// standard input from `input` (or nothing when empty). The clock starts just
// before the process is created and stops once it has been reaped, or, with
// `until_line`, once the expected line has arrived.
Run RunOnce(const Program& program, std::string_view expected_line, const std::string& input,
            bool until_line) {
  int pipe_ends[2];
  if (pipe(pipe_ends) != 0)
    Fail("cannot create a pipe: " + std::string(std::strerror(errno)));
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipe_ends[0]);
  posix_spawn_file_actions_addclose(&actions, pipe_ends[1]);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO,
                                   input.empty() ? "/dev/null" : input.c_str(), O_RDONLY, 0);

  std::vector<std::string> words{program.path};
  words.insert(words.end(), program.arguments.begin(), program.arguments.end());
  std::vector<char*> arguments;
  for (std::string& word : words)
    arguments.push_back(word.data());
  arguments.push_back(nullptr);

  const std::int64_t start = MonotonicNanoseconds();
  pid_t child = 0;
  const int spawned =
      posix_spawn(&child, words.front().c_str(), &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipe_ends[1]);
  if (spawned != 0) {
    close(pipe_ends[0]);
    Fail("cannot start " + program.path + ": " + std::strerror(spawned));
  }

  LineFinder finder(expected_line);
  std::int64_t line_arrived = 0;
  char buffer[4096];
  for (;;) {
    const ssize_t got = read(pipe_ends[0], buffer, sizeof buffer);
    if (got > 0) {
      finder.Take(std::string_view(buffer, static_cast<std::size_t>(got)));
      if (line_arrived == 0 && finder.Found())
        line_arrived = MonotonicNanoseconds();
    } else if (got == 0 || errno != EINTR) {
      break;
    }
  }
  close(pipe_ends[0]);

  int status = 0;
  rusage usage{};
  while (wait4(child, &status, 0, &usage) < 0) {
    if (errno != EINTR)
      Fail("cannot wait for " + program.path + ": " + std::strerror(errno));
  }
  const std::int64_t end = MonotonicNanoseconds();

  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    Fail(program.path + " did not exit with status 0 (wait status " + std::to_string(status) + ")");
  if (!finder.Found())
    Fail(program.path + " did not print \"" + std::string(expected_line) + "\"");
  // On Linux ru_maxrss is in kibibytes.
  return {(until_line ? line_arrived : end) - start, std::int64_t{usage.ru_maxrss}};
}

// The median; of an even count, the lower middle value, so that it is always a
// value that was measured.
std::int64_t Median(std::vector<std::int64_t> values) {
  const auto middle = values.begin() + static_cast<std::ptrdiff_t>((values.size() - 1) / 2);
  std::nth_element(values.begin(), middle, values.end());
  return *middle;
}

// The median of the ratios a[i] / b[i], the lower middle one of an even count.
double MedianRatio(const std::vector<std::int64_t>& a, const std::vector<std::int64_t>& b) {
  std::vector<double> ratios;
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
    ratios.push_back(static_cast<double>(a[i]) / static_cast<double>(b[i]));
  const auto middle = ratios.begin() + static_cast<std::ptrdiff_t>((ratios.size() - 1) / 2);
  std::nth_element(ratios.begin(), middle, ratios.end());
  return *middle;
}

int ParseRuns(std::string_view text) {
  int runs = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), runs);
  if (error != std::errc{} || end != text.end() || runs < 1)
    Fail("RUNS must be a whole number of at least 1, not \"" + std::string(text) + "\"");
  return runs;
}

}  // namespace

int main(int argc, char* argv[]) {
  std::vector<std::string> words(argv + 1, argv + argc);
  std::string input;
  if (words.size() >= 2 && words[0] == "--stdin") {
    input = words[1];
    words.erase(words.begin(), words.begin() + 2);
  }
  bool until_line = false;
  if (!words.empty() && words[0] == "--until-line") {
    until_line = true;
    words.erase(words.begin());
  }
  std::vector<Program> programs;
  for (std::size_t i = 2; i < words.size(); ++i) {
    if (programs.empty() || words[i] == ",") {
      if (words[i] == ",")
        ++i;
      if (i + 1 >= words.size())
        break;
      programs.push_back({words[i], words[i + 1], {}, {}, {}});
      ++i;
    } else {
      programs.back().arguments.push_back(words[i]);
    }
  }
  if (words.size() < 4 || programs.empty() || words.back() == ",") {
    std::fputs(
        "usage: spawn_measure [--stdin FILE] [--until-line] RUNS EXPECTED_LINE NAME PROGRAM\n"
        "                     [ARGUMENT]...\n"
        "                     [, NAME PROGRAM [ARGUMENT]...]...\n",
        stderr);
    return 2;
  }
  const int runs = ParseRuns(words[0]);
  const std::string_view expected_line = words[1];

  for (int round = 0; round <= runs; ++round) {
    for (Program& program : programs) {
      const Run run = RunOnce(program, expected_line, input, until_line);
      if (round == 0)
        continue;
      program.wall_ns.push_back(run.wall_ns);
      program.max_rss_kib.push_back(run.max_rss_kib);
    }
  }

  const Program& reference = programs.back();
  const std::int64_t reference_median = Median(reference.wall_ns);
  for (const Program& program : programs) {
    std::printf("%s/wall_time\t%lld\tns\n", program.name.c_str(),
                static_cast<long long>(Median(program.wall_ns)));
    std::printf("%s/max_rss\t%lld\tKiB\n", program.name.c_str(),
                static_cast<long long>(Median(program.max_rss_kib)));
    if (&program != &reference) {
      std::printf(
          "%s/paired_wall_time\t%.0f\tns\n", program.name.c_str(),
          MedianRatio(program.wall_ns, reference.wall_ns) * static_cast<double>(reference_median));
    }
  }
  return 0;
}

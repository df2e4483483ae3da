#pragma once

// A batch answered through real files, as `tochka check` reads its standard input
// from a file and writes its answers to one: the tests of the batch reader and
// of its table share it.

#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "cli/batch.h"

// A file in the temporary folder, removed with the object.
class TemporaryFile {
 public:
  TemporaryFile() {
    char name[] = "/tmp/tochka-batch.XXXXXX";
    fd_ = mkstemp(name);
    path_ = name;
  }
  ~TemporaryFile() {
    close(fd_);
    unlink(path_.c_str());
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  int fd() const { return fd_; }

 private:
  int fd_ = -1;
  std::string path_;
};

struct BatchRun {
  std::optional<std::string> error;  // AnswerLines' own
  std::string output;
};

// Writes `input` to a file, answers it into another and reads that back.
inline BatchRun RunBatch(std::string_view input, ReasonFunction reason = nullptr,
                         AnswerFormat format = AnswerFormat::kLines) {
  TemporaryFile in;
  TemporaryFile out;
  EXPECT_EQ(write(in.fd(), input.data(), input.size()), static_cast<ssize_t>(input.size()));
  lseek(in.fd(), 0, SEEK_SET);
  BatchRun run;
  run.error = AnswerLines(in.fd(), out.fd(), reason, format);
  const off_t size = lseek(out.fd(), 0, SEEK_END);
  run.output.resize(static_cast<std::size_t>(size));
  EXPECT_EQ(pread(out.fd(), run.output.data(), run.output.size(), 0), size);
  return run;
}

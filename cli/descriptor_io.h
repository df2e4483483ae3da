#pragma once

// Reading and writing the standard streams through their file descriptors, with
// interrupted calls resumed, so that a signal never cuts an answer short.

#include <sys/types.h>

#include <unistd.h>

#include <cstddef>
#include <string_view>

// A file descriptor that is closed when it goes out of scope; a negative one,
// which a failed open or socket call gives, is held and never closed.
class OwnedDescriptor {
 public:
  explicit OwnedDescriptor(int descriptor) : descriptor_(descriptor) {}
  ~OwnedDescriptor() {
    if (descriptor_ >= 0)
      close(descriptor_);
  }
  OwnedDescriptor(const OwnedDescriptor&) = delete;
  OwnedDescriptor& operator=(const OwnedDescriptor&) = delete;
  int get() const { return descriptor_; }

 private:
  int descriptor_;
};

// Writes all of `data`; false on an error, with errno telling which.
bool WriteAll(int fd, std::string_view data);

// Reads up to `capacity` bytes into `buffer`: the count, 0 at the end of the input,
// or -1 on an error, with errno telling which.
ssize_t ReadSome(int fd, char* buffer, std::size_t capacity);

// Writes "tochka: ", the sentence and a newline to standard error, the way every
// message of the command line is given.
void ReportError(std::string_view sentence);

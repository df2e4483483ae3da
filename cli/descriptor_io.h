#pragma once

// Reading and writing the standard streams through their file descriptors, with
// interrupted calls resumed, so that a signal never cuts an answer short.

#include <sys/types.h>

#include <cstddef>
#include <string_view>

// Writes all of `data`; false on an error, with errno telling which.
bool WriteAll(int fd, std::string_view data);

// Reads up to `capacity` bytes into `buffer`: the count, 0 at the end of the input,
// or -1 on an error, with errno telling which.
ssize_t ReadSome(int fd, char* buffer, std::size_t capacity);

// Writes "tochka: ", the sentence and a newline to standard error, the way every
// message of the command line is given.
void ReportError(std::string_view sentence);

#pragma once

// The causes of failed reads and writes in the words of the program's users, in
// Russian, in place of the C library's English ones.

#include <string>

// The cause that errno value `error` stands for: a few Russian words, lower case,
// without a full stop, to follow a colon.
std::string SystemErrorText(int error);

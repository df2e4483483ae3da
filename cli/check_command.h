#pragma once

// `tochka check`: one question from the command line, or many from standard
// input (cli/batch.h), answered on standard output.

#include <string>
#include <vector>

#include "cli/answer.h"

// Answers the four texts in one line and gives the answer's exit status, or, with
// no texts, answers standard input line by line and gives 0. With `reason`, each
// answer carries its reason after a tab: why the point lies where it does, or why
// the texts make no question. When the answers cannot be read or
// written, a closed pipe included, says why on standard error and gives 2.
int RunCheck(const std::vector<std::string>& texts, ReasonFunction reason);

#pragma once

// `tochka check --solution`: the textbook's solution of a question
// (logic/solution.h) beside its answer.

#include <string>
#include <vector>

#include "logic/query.h"

// The solution of a valid query on one line, for a batch's answer lines and a
// table's column: the reason function of check --solution.
std::string SolutionReasonText(const PointQuery& query);

// Answers the four texts with the verdict on one line, then the solution as plain
// UTF-8 text, one inequality a line; texts that make no query get
// kInvalidQueryText and the refusal's sentence on the next line. Gives the
// answer's exit status, as check does, or 2 with a message on standard error when
// the answer cannot be written.
int RunSolution(const std::vector<std::string>& texts);

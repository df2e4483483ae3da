#pragma once

// A worksheet's variants made of the questions of a class file
// (cli/class_questions.h) in place of drawn points, as a teacher hands them
// out: a pupil's own variants when the file names pupils, one set for every
// pupil otherwise.

#include <string>
#include <vector>

#include "cli/class_questions.h"
#include "logic/worksheet_points.h"

struct ClassWorksheet {
  std::vector<WorksheetVariant> variants;
  // A sentence for each question left out as its point lies off the figure,
  // in the file's order, such as «Строка 4: точка (30; 2) не помещается на
  // рисунке: при R = 5 на нём X и Y от −6 до 6.»
  std::vector<std::string> refusals;
};

// Sorts the questions into variants: pupil after pupil, in the order their
// names first appear (the questions without a name together, as one pupil's);
// a pupil's questions by size, in the order the sizes first appear; at most
// kMostWorksheetPoints points to a variant, the next ones making another
// variant of that size. A point met again for the same pupil and size is asked
// once. The points keep the file's order and are named A, B, C, ...; the
// variants are numbered from 1 in their order. A question whose point lies
// farther than WorksheetReach from an axis, beyond the grid a pupil marks
// points on, is left out with a sentence.
ClassWorksheet MakeClassWorksheet(const std::vector<ClassQuestion>& questions);

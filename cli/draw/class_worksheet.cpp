/*
 * Turns a class's questions into worksheet variants, each for one pupil and one size. A single
 * pass refuses, with a sentence, the points that do not fit the figure and gathers the others into
 * groups by pupil and size. The groups are then put in the pupils' order and cut into variants,
 * numbered from 1 through the whole worksheet.
 */
#include "cli/draw/class_worksheet.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <set>
#include <utility>

#include "logic/sentence_text.h"

namespace {

// One pupil's questions of one size, in the file's order, each point once.
struct QuestionGroup {
  std::size_t pupil;  // the pupil's place in the order of first appearance
  std::int32_t size;
  std::vector<std::pair<std::int32_t, std::int32_t>> points;
  std::set<std::pair<std::int32_t, std::int32_t>> seen;
};

bool OnFigure(const ClassQuestion& question) {
  // Widened to 64 bits before std::abs, since the absolute value of -2147483648 does not fit in
  // 32.
  const std::int64_t reach = WorksheetReach(question.size);
  return std::abs(std::int64_t{question.x}) <= reach && std::abs(std::int64_t{question.y}) <= reach;
}

std::string OffFigureSentence(const ClassQuestion& question) {
  const std::int32_t reach = WorksheetReach(question.size);
  return "Строка " + std::to_string(question.line) + ": точка (" + SignedNumberText(question.x) +
         "; " + SignedNumberText(question.y) +
         ") не помещается на рисунке: при R = " + std::to_string(question.size) +
         " на нём X и Y от " + SignedNumberText(-reach) + " до " + std::to_string(reach) + ".";
}

}  // namespace

ClassWorksheet MakeClassWorksheet(const std::vector<ClassQuestion>& questions) {
  ClassWorksheet worksheet;
  std::vector<std::string> pupils;
  std::map<std::string, std::size_t> pupil_places;
  std::vector<QuestionGroup> groups;
  // Holds indexes into groups, which stay right as the vector grows but not after the sort below.
  std::map<std::pair<std::size_t, std::int32_t>, std::size_t> group_places;
  for (const ClassQuestion& question : questions) {
    // Refused before the pupil is entered, so a pupil with no point on the figure gets no variant.
    if (!OnFigure(question)) {
      worksheet.refusals.push_back(OffFigureSentence(question));
      continue;
    }
    const std::string pupil = question.name.toStdString();
    // The size is read before the push_back, so it is the index the new name will have.
    const auto [pupil_place, new_pupil] = pupil_places.try_emplace(pupil, pupils.size());
    if (new_pupil)
      pupils.push_back(pupil);
    const auto [group_place, new_group] =
        group_places.try_emplace({pupil_place->second, question.size}, groups.size());
    if (new_group)
      groups.push_back({pupil_place->second, question.size, {}, {}});
    QuestionGroup& group = groups[group_place->second];
    if (group.seen.insert({question.x, question.y}).second)
      group.points.emplace_back(question.x, question.y);
  }

  // The groups in the pupils' order; within a pupil, already in the order of
  // the sizes.
  std::stable_sort(
      groups.begin(), groups.end(),
      [](const QuestionGroup& a, const QuestionGroup& b) { return a.pupil < b.pupil; });
  const auto per_variant = static_cast<std::size_t>(kMostWorksheetPoints);
  for (const QuestionGroup& group : groups) {
    // A group of 2 * per_variant + 1 points gives three variants, the last with one point.
    for (std::size_t first = 0; first < group.points.size(); first += per_variant) {
      WorksheetVariant variant{
          static_cast<int>(worksheet.variants.size()) + 1, group.size, {}, pupils[group.pupil]};
      for (std::size_t i = first; i < std::min(first + per_variant, group.points.size()); ++i) {
        const auto [x, y] = group.points[i];
        // Point names start afresh in each variant, as i - first counts from 0.
        variant.points.push_back(
            {WorksheetPointName(i - first), x, y, KindOfPoint(group.size, x, y)});
      }
      worksheet.variants.push_back(std::move(variant));
    }
  }
  return worksheet;
}

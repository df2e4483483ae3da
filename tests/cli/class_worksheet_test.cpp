// A class file's questions sorted into a worksheet's variants, as a teacher
// hands them out: a pupil's own variants, one size to a variant, at most
// sixteen points named in the file's order, each point once, and the points
// off the figure left out with their line.

#include "cli/draw/class_worksheet.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

// A variant as the tests write it: number, size, pupil and its points' names
// and coordinates, such as "A(-2;3)".
struct ExpectedVariant {
  int number;
  std::int32_t size;
  const char* pupil;
  std::vector<std::string> points;
};

// Folds a point's name and both coordinates into one string, so a single comparison checks all
// three and a failure prints them readably.
std::string PointText(const WorksheetPoint& point) {
  return point.name + "(" + std::to_string(point.x) + ";" + std::to_string(point.y) + ")";
}

// The size assertion guards the indexing below, but it ends only this helper: the calling test
// goes on to its next check.
void ExpectVariants(const char* name, const std::vector<WorksheetVariant>& variants,
                    const std::vector<ExpectedVariant>& expected) {
  ASSERT_EQ(variants.size(), expected.size()) << name;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const WorksheetVariant& variant = variants[i];
    EXPECT_EQ(variant.number, expected[i].number) << name << ", variant " << i;
    EXPECT_EQ(variant.size, expected[i].size) << name << ", variant " << i;
    EXPECT_EQ(variant.pupil, expected[i].pupil) << name << ", variant " << i;
    std::vector<std::string> points;
    for (const WorksheetPoint& point : variant.points) {
      points.push_back(PointText(point));
      // ExpectedVariant holds no kind, so it is worked out again from the variant's own size and
      // the point's coordinates.
      EXPECT_EQ(point.kind, KindOfPoint(variant.size, point.x, point.y))
          << name << ", " << PointText(point);
    }
    // Compares whole vectors, so the order of the points and the letters they got count too.
    EXPECT_EQ(points, expected[i].points) << name << ", variant " << i;
  }
}

ClassQuestion Question(std::int32_t size, std::int32_t x, std::int32_t y, const char* name,
                       int line) {
  return {size, x, y, QString::fromUtf8(name), line};
}

TEST(ClassWorksheet, SortsQuestionsIntoVariants) {
  struct Case {
    const char* name;
    std::vector<ClassQuestion> questions;
    std::vector<ExpectedVariant> expected;
  };
  const std::vector<Case> cases = {
      {"no names: one variant a size, in the order met, each point once",
       {Question(5, -2, 3, "", 2), Question(8, 0, -8, "", 3), Question(5, 3, 4, "", 4),
        Question(5, -2, 3, "", 5), Question(8, 1, 1, "", 6)},
       {{1, 5, "", {"A(-2;3)", "B(3;4)"}}, {2, 8, "", {"A(0;-8)", "B(1;1)"}}}},
      {"pupils in the order met, each with their sizes; the same point for two pupils",
       {Question(5, -2, 3, "Петрова А.", 2), Question(5, -2, 3, "Иванов И.", 3),
        Question(3, 1, 1, "Петрова А.", 4), Question(5, 0, 0, "Петрова А.", 5)},
       {{1, 5, "Петрова А.", {"A(-2;3)", "B(0;0)"}},
        {2, 3, "Петрова А.", {"A(1;1)"}},
        {3, 5, "Иванов И.", {"A(-2;3)"}}}},
  };
  for (const Case& test : cases) {
    const ClassWorksheet worksheet = MakeClassWorksheet(test.questions);
    ExpectVariants(test.name, worksheet.variants, test.expected);
    // A repeated point is dropped silently: it leaves no refusal.
    EXPECT_TRUE(worksheet.refusals.empty()) << test.name;
  }
}

TEST(ClassWorksheet, StartsAnotherVariantAfterSixteenPoints) {
  std::vector<ClassQuestion> questions;
  for (int i = 0; i < 18; ++i)
    questions.push_back(Question(20, i - 9, 1, "", i + 2));
  const ClassWorksheet worksheet = MakeClassWorksheet(questions);
  ASSERT_EQ(worksheet.variants.size(), 2U);
  EXPECT_EQ(worksheet.variants[0].points.size(), 16U);
  // Sixteen letters in a row from A would end at P; ending at U shows that the names skip some.
  EXPECT_EQ(worksheet.variants[0].points.back().name, "U");
  EXPECT_EQ(PointText(worksheet.variants[0].points.back()), "U(6;1)");
  // The numbering goes on to 2, while the point names start again from A.
  ExpectVariants("the rest", {worksheet.variants[1]}, {{2, 20, "", {"A(7;1)", "B(8;1)"}}});
}

TEST(ClassWorksheet, LeavesOutPointsOffTheFigure) {
  // The lowest 32-bit value has no positive counterpart in its type, so a range check that negated
  // it would overflow.
  constexpr std::int32_t kLowest = std::numeric_limits<std::int32_t>::min();
  // The figure reaches one past the size: 6 for size 5, 2 for size 1. Аня's only point is refused,
  // so she gets no variant and size 1 takes number 2.
  const ClassWorksheet worksheet =
      MakeClassWorksheet({Question(5, 6, -6, "", 2), Question(5, 7, 0, "", 3),
                          Question(5, 0, kLowest, "Аня", 4), Question(1, -2, 2, "", 5)});
  ExpectVariants("the points at the figure's edge", worksheet.variants,
                 {{1, 5, "", {"A(6;-6)"}}, {2, 1, "", {"A(-2;2)"}}});
  EXPECT_EQ(
      worksheet.refusals,
      (std::vector<std::string>{
          "Строка 3: точка (7; 0) не помещается на рисунке: при R = 5 на нём X и Y от −6 до 6.",
          "Строка 4: точка (0; −2147483648) не помещается на рисунке: при R = 5 на нём X и Y "
          "от −6 до 6."}));
}

}  // namespace

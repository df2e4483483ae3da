/*
 * Checks practice rounds from the choice of questions to the texts shown and spoken. The first
 * tests treat ChoosePracticeQuestions as a function of seed, count and optional size, and look for
 * properties that must hold over many seeds. The later ones drive a PracticeRound through its
 * cycle of Current and Answer until Finished, build a second round from the wrong questions, and
 * compare the texts with exact strings.
 */
#include "logic/practice_round.h"

#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "logic/worksheet_points.h"
#include "tests/support/region_oracle.h"

namespace {

// Reduces the questions to their coordinates, leaving out names and sizes. Equal points fall
// together in the set, so a result smaller than the list means that a point was repeated.
std::set<std::pair<std::int32_t, std::int32_t>> Places(const std::vector<PracticeQuestion>& qs) {
  std::set<std::pair<std::int32_t, std::int32_t>> places;
  for (const PracticeQuestion& q : qs)
    places.insert({q.x, q.y});
  return places;
}

TEST(PracticeQuestions, TheSameSeedGivesTheSameQuestions) {
  for (const std::uint32_t seed : {0u, 1u, 7u, 4294967295u}) {
    EXPECT_EQ(ChoosePracticeQuestions(seed, 10, std::nullopt),
              ChoosePracticeQuestions(seed, 10, std::nullopt))
        << seed;
  }
  // Guards against a seed that is ignored, which the loop above would not notice. It relies on
  // these two seeds giving different rounds.
  EXPECT_NE(ChoosePracticeQuestions(1, 10, std::nullopt),
            ChoosePracticeQuestions(2, 10, std::nullopt));
}

// One size a round, within the worksheet's drawn sizes unless one is given, and
// no point asked twice, for every count.
TEST(PracticeQuestions, OneSizeAndDifferentPoints) {
  for (std::uint32_t seed = 0; seed < 40; ++seed) {
    for (int count = 1; count <= kMostPracticeQuestions; ++count) {
      const std::vector<PracticeQuestion> questions =
          ChoosePracticeQuestions(seed, count, std::nullopt);
      // An ASSERT, because the comparisons below say little about a round of the wrong length.
      ASSERT_EQ(questions.size(), static_cast<std::size_t>(count)) << seed;
      EXPECT_EQ(Places(questions).size(), questions.size()) << seed << " " << count;
      for (const PracticeQuestion& q : questions) {
        EXPECT_EQ(q.size, questions.front().size) << seed;
        EXPECT_GE(q.size, kSmallestDrawnSize) << seed;
        EXPECT_LE(q.size, kLargestDrawnSize) << seed;
      }
    }
  }
  // A size that is given must be kept exactly, even when it lies outside the range used for
  // drawing.
  for (const std::int32_t size : {1, 2, kLargestWorksheetSize}) {
    for (const PracticeQuestion& q : ChoosePracticeQuestions(3, 16, size))
      EXPECT_EQ(q.size, size);
  }
}

// The default round of ten asks about every kind of place, for every drawn size.
TEST(PracticeQuestions, ADefaultRoundCoversEveryKind) {
  for (std::int32_t size = kSmallestDrawnSize; size <= kLargestDrawnSize; ++size) {
    for (std::uint32_t seed = 0; seed < 20; ++seed) {
      std::set<PointKind> kinds;
      for (const PracticeQuestion& q :
           ChoosePracticeQuestions(seed, kDefaultPracticeQuestions, size))
        kinds.insert(KindOfPoint(size, q.x, q.y));
      // The set keeps one entry for each kind met, so its size equals kPointKinds only if no kind
      // is missing from the round.
      EXPECT_EQ(kinds.size(), static_cast<std::size_t>(kPointKinds))
          << "size " << size << ", seed " << seed;
    }
  }
}

// A round marks each answer against the region read apart from the program,
// keeps the answers in order and gives the wrong ones back for the repeat.
TEST(PracticeRound, MarksAnswersAndGivesTheWrongOnes) {
  const std::vector<PracticeQuestion> questions{
      {5, -2, 3, "A"}, {5, 3, 0, "B"}, {5, -3, -2, "C"}, {5, 0, 0, "D"}};
  // The pupil says "inside" to all four: A and D are, B is not, C lies on the
  // slanted side, which belongs.
  PracticeRound round(questions);
  EXPECT_FALSE(round.Finished());
  std::vector<bool> right;
  while (!round.Finished()) {
    // Copied before Answer is called, because Answer moves the round on and Current then no longer
    // gives this question.
    const PracticeQuestion current = round.Current();
    EXPECT_EQ(round.Number(), round.Answers().size() + 1);
    const PracticeAnswer& answer = round.Answer(true);
    EXPECT_EQ(answer.question, current);
    // inside holds the true verdict and not the pupil's reply; Right tells whether the two agree.
    // For B the reply is "inside" while the oracle says outside, hence the one false below.
    EXPECT_EQ(answer.inside, region_oracle::Contains(current.size, current.x, current.y))
        << current.point_name;
    right.push_back(answer.Right());
  }
  EXPECT_EQ(right, (std::vector<bool>{true, false, true, true}));
  EXPECT_EQ(round.RightCount(), 3u);
  EXPECT_EQ(round.WrongQuestions(), (std::vector<PracticeQuestion>{questions[1]}));
  EXPECT_EQ(SummaryText(round), "Верно 3 из 4. Ошибки: B(3; 0).");

  // The wrong questions can start a new round directly. It holds just B, which lies outside, so
  // answering false is right.
  PracticeRound repeat(round.WrongQuestions());
  EXPECT_EQ(repeat.Count(), 1u);
  repeat.Answer(false);
  EXPECT_TRUE(repeat.Finished());
  EXPECT_EQ(SummaryText(repeat), "Верно 1 из 1.");
  // A round without questions is finished from the start, so a loop on Finished never asks for a
  // current question.
  EXPECT_TRUE(PracticeRound({}).Finished());
}

TEST(PracticeRound, Texts) {
  const PracticeQuestion question{5, -2, 3, "A"};
  EXPECT_EQ(QuestionText(question), "Принадлежит ли точка A(−2; 3) области?");
  EXPECT_EQ(SpokenQuestionText(question),
            "Точка A: x равен минус 2, y равен 3. Размер области R равен 5.");
  // The braces hold the question, the pupil's reply and the true verdict, in that order. The first
  // word depends on whether the two agree, the rest on the verdict alone.
  EXPECT_EQ(FeedbackText({question, true, true}), "Верно. Точка A(−2; 3) принадлежит области.");
  EXPECT_EQ(FeedbackText({question, false, true}), "Неверно. Точка A(−2; 3) принадлежит области.");
  EXPECT_EQ(FeedbackText({{5, 4, -1, "K"}, true, false}),
            "Неверно. Точка K(4; −1) не принадлежит области.");
  EXPECT_EQ(AnswerLine(1, {question, true, true}), "1. A(−2; 3): «Принадлежит» — верно.");
  // A wrong answer's line quotes the reply and then adds the true verdict; a right one ends after
  // the mark.
  EXPECT_EQ(AnswerLine(12, {{5, 4, -1, "K"}, true, false}),
            "12. K(4; −1): «Принадлежит» — неверно, точка не принадлежит области.");
  EXPECT_EQ(AnswerLine(2, {question, false, true}),
            "2. A(−2; 3): «Не принадлежит» — неверно, точка принадлежит области.");
  EXPECT_EQ(SpokenQuestionText({20, 0, -21, "P"}),
            "Точка P: x равен 0, y равен минус 21. Размер области R равен 20.");
}

}  // namespace

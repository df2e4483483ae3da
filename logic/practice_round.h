#pragma once

// A practice round: the program asks, the pupil answers first, and each answer is
// marked at once. Plain C++, so that the window that asks (ui/practice/) stays a
// view of it and the rules of a round are tested without Qt.
//
// The questions are the worksheet's points (logic/worksheet_points.h): one size a
// round, and different points, so the first ones cover every kind of place the
// size has. A round keeps every answer in the order given; the questions answered
// wrongly make the next round, when the pupil asks to repeat them.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "logic/worksheet_points.h"

// One question: is the named point (x, y) in the region of the given size?
struct PracticeQuestion {
  std::int32_t size;
  std::int32_t x;
  std::int32_t y;
  std::string point_name;  // a capital Latin letter, as a textbook names points

  bool operator==(const PracticeQuestion&) const = default;
};

// The questions a round asks when none is said.
inline constexpr int kDefaultPracticeQuestions = 10;
// The most questions a chosen round asks: as many different points as a
// worksheet's variant holds, so no point is asked twice.
inline constexpr int kMostPracticeQuestions = kMostWorksheetPoints;

// `count` questions (1 to kMostPracticeQuestions) drawn from the seed as a
// worksheet draws one variant: the size (the given one, else one drawn from
// kSmallestDrawnSize to kLargestDrawnSize), then different points. The same
// arguments give the same questions on every machine.
std::vector<PracticeQuestion> ChoosePracticeQuestions(std::uint32_t seed, int count,
                                                      std::optional<std::int32_t> size);

// One answered question: what the pupil said and what is right.
struct PracticeAnswer {
  PracticeQuestion question;
  bool pupil_says_inside;
  bool inside;

  bool Right() const { return pupil_says_inside == inside; }
};

class PracticeRound {
 public:
  explicit PracticeRound(std::vector<PracticeQuestion> questions);

  // Whether every question has its answer (a round of none is finished at once).
  bool Finished() const { return answers_.size() == questions_.size(); }
  // The question to answer now; the round must not be finished.
  const PracticeQuestion& Current() const { return questions_[answers_.size()]; }
  // The current question's number, from 1, and how many the round has.
  std::size_t Number() const { return answers_.size() + 1; }
  std::size_t Count() const { return questions_.size(); }

  // Records the pupil's answer to the current question, marked, and moves on to
  // the next; the round must not be finished.
  const PracticeAnswer& Answer(bool pupil_says_inside);

  const std::vector<PracticeAnswer>& Answers() const { return answers_; }
  std::size_t RightCount() const;
  // The questions answered wrongly, in the order they were asked.
  std::vector<PracticeQuestion> WrongQuestions() const;

 private:
  std::vector<PracticeQuestion> questions_;
  std::vector<PracticeAnswer> answers_;
};

// The texts of a round, in UTF-8, numbers with the minus sign U+2212.

// The point with its name as a textbook writes it: "A(−2; 3)".
std::string NamedPointText(const PracticeQuestion& question);

// The question: "Принадлежит ли точка A(−2; 3) области?"
std::string QuestionText(const PracticeQuestion& question);

// The question for a screen reader, every sign in words: "Точка A: x равен
// минус 2, y равен 3. Размер области R равен 5."
std::string SpokenQuestionText(const PracticeQuestion& question);

// The mark and the verdict: "Верно. Точка A(−2; 3) принадлежит области." or
// "Неверно. Точка A(−2; 3) не принадлежит области."
std::string FeedbackText(const PracticeAnswer& answer);

// One answer of the round, numbered from 1, for the summary's list:
// "1. A(−2; 3): «Принадлежит» — верно." or "2. K(4; −1): «Принадлежит» — неверно,
// точка не принадлежит области."
std::string AnswerLine(std::size_t number, const PracticeAnswer& answer);

// The round's result: "Верно 2 из 3." and, when some were wrong, which:
// "Ошибки: A(−2; 3), C(4; 0)."
std::string SummaryText(const PracticeRound& round);

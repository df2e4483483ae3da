/*
 * Draws the questions of a round, marks the answers and words the results in Russian.
 * ChoosePracticeQuestions turns one worksheet variant into questions, which a PracticeRound then
 * owns. The number of answers recorded so far is also the index of the current question, so Answer
 * both marks a question and moves the round on. The text functions keep no state and read the
 * stored marks without deciding membership again.
 */
#include "logic/practice_round.h"

#include <algorithm>
#include <utility>

#include "logic/region.h"
#include "logic/sentence_text.h"

namespace {

// A number as a screen reader should say it: "минус 2" rather than a sign that
// some voices skip.
std::string SpokenNumber(std::int32_t value) {
  // Widened before negating: -2147483648 has no positive counterpart in 32 bits.
  const std::int64_t wide = value;
  if (wide < 0)
    return "минус " + std::to_string(-wide);
  return std::to_string(wide);
}

}  // namespace

std::vector<PracticeQuestion> ChoosePracticeQuestions(std::uint32_t seed, int count,
                                                      std::optional<std::int32_t> size) {
  // One variant is asked for, and front() below relies on it. The clamp turns a count of 0 or less
  // into 1.
  const std::vector<WorksheetVariant> variants =
      ChooseWorksheetVariants(seed, 1, std::clamp(count, 1, kMostPracticeQuestions), size);
  std::vector<PracticeQuestion> questions;
  for (const WorksheetPoint& point : variants.front().points)
    questions.push_back({variants.front().size, point.x, point.y, point.name});
  return questions;
}

PracticeRound::PracticeRound(std::vector<PracticeQuestion> questions)
    : questions_(std::move(questions)) {
  // Room for one answer per question, so a reference returned by Answer stays valid while later
  // answers are added.
  answers_.reserve(questions_.size());
}

const PracticeAnswer& PracticeRound::Answer(bool pupil_says_inside) {
  const PracticeQuestion& question = Current();
  // The question is copied into the answer. Growing answers_ is what makes Current() give the next
  // question.
  answers_.push_back(
      {question, pupil_says_inside, RegionContains(question.size, question.x, question.y)});
  return answers_.back();
}

std::size_t PracticeRound::RightCount() const {
  return static_cast<std::size_t>(std::count_if(answers_.begin(), answers_.end(),
                                                [](const PracticeAnswer& a) { return a.Right(); }));
}

std::vector<PracticeQuestion> PracticeRound::WrongQuestions() const {
  std::vector<PracticeQuestion> wrong;
  for (const PracticeAnswer& answer : answers_) {
    if (!answer.Right())
      wrong.push_back(answer.question);
  }
  return wrong;
}

std::string NamedPointText(const PracticeQuestion& question) {
  return question.point_name + "(" + SignedNumberText(question.x) + "; " +
         SignedNumberText(question.y) + ")";
}

std::string QuestionText(const PracticeQuestion& question) {
  return "Принадлежит ли точка " + NamedPointText(question) + " области?";
}

std::string SpokenQuestionText(const PracticeQuestion& question) {
  return "Точка " + question.point_name + ": x равен " + SpokenNumber(question.x) + ", y равен " +
         SpokenNumber(question.y) + ". Размер области R равен " + SpokenNumber(question.size) + ".";
}

std::string FeedbackText(const PracticeAnswer& answer) {
  // The verdict follows the region, not the pupil: "inside" said of a point outside gives
  // "Неверно" and "не принадлежит".
  return std::string(answer.Right() ? "Верно" : "Неверно") + ". Точка " +
         NamedPointText(answer.question) + (answer.inside ? " " : " не ") + "принадлежит области.";
}

std::string AnswerLine(std::size_t number, const PracticeAnswer& answer) {
  std::string line = std::to_string(number) + ". " + NamedPointText(answer.question) + ": «" +
                     std::string(VerdictText(answer.pupil_says_inside)) + "» — ";
  if (answer.Right())
    return line + "верно.";
  return line + "неверно, точка " + (answer.inside ? "" : "не ") + "принадлежит области.";
}

std::string SummaryText(const PracticeRound& round) {
  // Counted against the answers given, not Count(): after 3 answers of 10, 2 of them right, it
  // says "Верно 2 из 3."
  std::string text = "Верно " + std::to_string(round.RightCount()) + " из " +
                     std::to_string(round.Answers().size()) + ".";
  const std::vector<PracticeQuestion> wrong = round.WrongQuestions();
  if (wrong.empty())
    return text;
  text += " Ошибки: ";
  for (std::size_t i = 0; i < wrong.size(); ++i) {
    if (i > 0)
      text += ", ";
    text += NamedPointText(wrong[i]);
  }
  return text + ".";
}

#pragma once

// A pupil's answer in a class file, as a pupil writes it, against the
// program's: «принадлежит», «да» or «+»; «не принадлежит», «нет» or «−»; or
// that the question has no answer, «Введены неверные данные!». Any case, with
// spaces around, and with or without a closing «!» or «.».

#include <string_view>

// Whether the pupil's answer is the program's answer, whose exit status (one of
// kInsideStatus, kOutsideStatus, kInvalidStatus) is `status`.
bool PupilAnswerIsRight(std::string_view pupil_answer, int status);

#pragma once

// Where the window stands between two questions: ready for a search, answered
// (a valid search drew its plot and wrote the verdict) or rejected (a search
// found the fields invalid). Only a search leaves the ready state; the clear,
// a change of any input field's text and a point picked on the plot return to
// it. The window sets the state in its actions; what else acts on the window reads it here, or
// follows its changes, rather than reading it back from the controls.

#include <QObject>

class SearchState : public QObject {
  Q_OBJECT

 public:
  enum class State { kReady, kAnswered, kRejected };
  Q_ENUM(State)

  // Starts ready, as the window does.
  explicit SearchState(QObject* parent = nullptr) : QObject(parent) {}

  State state() const { return state_; }
  // Whether a search can start now: only in the ready state.
  bool CanSearch() const { return state_ == State::kReady; }

  // Moves to `state` and announces it with changed(); setting the state the
  // window is already in announces nothing.
  void Set(State state);

 signals:
  void changed(SearchState::State state);

 private:
  State state_ = State::kReady;
};

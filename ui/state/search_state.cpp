/*
 * Stores a differing state before announcing it, so slots read the new one.
 */
#include "ui/state/search_state.h"

void SearchState::Set(State state) {
  if (state == state_)
    return;
  state_ = state;
  emit changed(state_);
}

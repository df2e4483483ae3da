#pragma once

// Driving the window as a user does: controls are found by their layout names
// (window_controls.h), texts are typed and buttons clicked.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <vector>

#include "tests/support/plot_pictures.h"
#include "tests/support/window_controls.h"
#include "ui/frm1.h"

class WindowDriver {
 public:
  WindowDriver() : window_(std::make_unique<TFrm1>()), controls_(*window_) {
    window_->show();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
  }

  TFrm1& Window() const { return *window_; }

  template <typename Control>
  Control* Find(const char* name) const {
    return FindControl<Control>(*window_, name);
  }
  QLineEdit* Field(const char* name) const { return Find<QLineEdit>(name); }
  QPushButton* Button(const char* name) const { return Find<QPushButton>(name); }

  void Type(const QString& m, const QString& r, const QString& x, const QString& y) const {
    controls_.Type(m, r, x, y);
  }
  void Click(const char* button) const { QTest::mouseClick(Button(button), Qt::LeftButton); }

  // Everything a state is made of, to tell that an action changed none of it.
  struct Snapshot {
    std::vector<std::uint32_t> pixels;
    QStringList texts;
    bool search_enabled;
    bool caption_visible;
    // Where the focus is within the window, or returns to when the window is
    // active again (a dialog's window takes the focus while it is open).
    QWidget* focus;

    friend bool operator==(const Snapshot&, const Snapshot&) = default;
  };
  Snapshot Take() const {
    Snapshot snapshot{PixelsOf(window_->ClientImage()),
                      {},
                      controls_.bt_poisk->isEnabled(),
                      controls_.osh->isVisible(),
                      window_->focusWidget()};
    for (const QLineEdit* field :
         {controls_.edt_M, controls_.edt_R, controls_.edt_X, controls_.edt_Y, controls_.edt_Rez})
      snapshot.texts << field->text();
    return snapshot;
  }

 private:
  std::unique_ptr<TFrm1> window_;
  WindowControls controls_;
};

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

#include "ui/frm1.h"
#include "window_controls.h"

class WindowDriver {
 public:
  WindowDriver() : window_(std::make_unique<TFrm1>()) {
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
    Field("edt_M")->setText(m);
    Field("edt_R")->setText(r);
    Field("edt_X")->setText(x);
    Field("edt_Y")->setText(y);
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
    const Raster& image = window_->ClientImage();
    Snapshot snapshot{{image.data(), image.data() + static_cast<std::size_t>(image.width()) *
                                                        static_cast<std::size_t>(image.height())},
                      {},
                      Button("bt_poisk")->isEnabled(),
                      Find<QLabel>("osh")->isVisible(),
                      window_->focusWidget()};
    for (const char* name : {"edt_M", "edt_R", "edt_X", "edt_Y", "edt_Rez"})
      snapshot.texts << Field(name)->text();
    return snapshot;
  }

 private:
  std::unique_ptr<TFrm1> window_;
};

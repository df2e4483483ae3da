#pragma once

// The program's only window: four input fields, the search and clear buttons, the
// read-only result field, the error caption and the plot field.
//
// The client area is a 645 x 419 image that the drawing surface draws into; the
// window shows it on every paint, so nothing drawn is lost when the window is
// covered. The controls are child widgets above it. Each control carries the
// name the layout gives it as its object name, which is how tools, tests and
// assistive technology find it; the window itself exposes none of them.

#include <QWidget>
#include <memory>

#include "plot/bitmap_font.h"
#include "plot/canvas.h"
#include "raster/raster.h"
#include "ui/screen_picture.h"
#include "ui/state/search_state.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class RefusalNotice;
class SolutionWindow;
class VerdictReason;

class TFrm1 : public QWidget {
  Q_OBJECT

 public:
  TFrm1();
  ~TFrm1() override;

  // The client image as it is now shown.
  const Raster& ClientImage() const { return client_; }
  // The surface that the handlers draw with.
  const TCanvas& Surface() const { return Canvas; }
  // Where the window stands: ready, answered or rejected.
  const SearchState& State() const { return state_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void CreateControls();
  // Moves the window to its place, or to the nearest place where the whole
  // window fits on its screen.
  void PlaceOnScreen();
  // Draws the base picture and asks for a paint of the whole window.
  void ShowBasePicture();

  // Draws the base picture onto the client image: background, axes and frame.
  void FormPaint();
  // The search: validates the four fields, then either shows the error caption
  // (rejected) or draws the plot and writes the verdict (answered); the search
  // button then greys out until a field's text changes or the clear.
  void bt_poiskClick();
  // Makes sure, once, before the first search plot, that the plot's font draws
  // every character of its labels, and takes another installed face where it
  // does not. The check renders each character and may ask fontconfig for the
  // installed faces, so it stays off the start-up path; the package's fonts
  // pass it.
  void CheckPlotFont();
  // Gives the window the launcher's icon; done once, after the first frame.
  void TakeLauncherIcon();
  // Empties the fields, hides the error caption, enables the search button and
  // restores the plot field to its frame and axes: ready again.
  void bt_clrClick();
  // The clear's return to ready, which a changed input field and the next
  // question picked on the plot share: empties the result field and drops the
  // outcome's reason, hides the error caption, enables the search button and
  // restores the plot field to its frame and axes. The input fields keep their
  // texts.
  void ReturnToReady();
  // A text of an input field changed: an answer or a refusal, which was given
  // for the texts before, goes (ReturnToReady).
  void FieldTextChanged();
  // Enter in an input field: presses the search button when it is enabled.
  void PressSearchFromField();

  // Controls, named as the layout names them. The plot field itself is drawn onto
  // the client image; Pole is a stand-in over it that draws nothing, describes it
  // to assistive technology and takes the mouse clicks on it.
  QWidget* Pole = nullptr;
  QLabel* Lbl_M = nullptr;
  QLabel* lbl_R = nullptr;
  QFrame* pnl_T = nullptr;
  QLabel* lbl_X = nullptr;
  QLabel* lbl_Y = nullptr;
  QLineEdit* edt_M = nullptr;
  QLineEdit* edt_R = nullptr;
  QLineEdit* edt_X = nullptr;
  QLineEdit* edt_Y = nullptr;
  QLabel* lbl_PT = nullptr;
  QLabel* Label1 = nullptr;
  QPushButton* bt_poisk = nullptr;
  QLineEdit* edt_Rez = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Label4 = nullptr;
  QLabel* osh = nullptr;
  QPushButton* bt_clr = nullptr;
  QFrame* Pnl1 = nullptr;
  QFrame* Pnl2 = nullptr;
  QLabel* lbl1 = nullptr;
  QLabel* lbl2 = nullptr;
  QLabel* lbl_t = nullptr;
  QFrame* pnl_shet = nullptr;

  // The reason of the verdict or of the refusal beside edt_Rez, and the ways to
  // read it.
  VerdictReason* reason_ = nullptr;
  // The solution of the answered question, in a window beside this one.
  SolutionWindow* solution_ = nullptr;
  // The refusal's explanation on osh and the wrong fields.
  std::unique_ptr<RefusalNotice> refusal_;
  SearchState state_;
  Raster client_;
  ScreenPicture picture_{client_};
  BitmapFont font_;
  bool plot_font_checked_ = false;
  bool icon_requested_ = false;
  bool placed_with_frame_ = false;
  TCanvas Canvas;
};

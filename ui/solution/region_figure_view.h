#pragma once

// The region's figure (plot/region_figure.h) as a widget: it draws the figure
// to fill itself, in the style it is made with, for the question it is given.

#include <QString>
#include <QWidget>
#include <cstdint>
#include <optional>

#include "plot/region_figure.h"

class RegionFigureView : public QWidget {
 public:
  explicit RegionFigureView(QWidget* parent, FigureStyle style = FigureStyle::kScreen);

  void Show(std::int32_t size, std::optional<FigurePoint> point);

  QSize sizeHint() const override { return {360, 360}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  FigureStyle style_;
  std::int32_t size_ = 1;
  std::optional<FigurePoint> point_;
};

// The region of the given size as a screen reader tells the figure: its pieces,
// and how its boundaries are drawn.
QString RegionFigureDescription(std::int32_t size);

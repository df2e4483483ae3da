/*
 * Lays down the background first, because the fill overwrites every earlier pixel.
 */
#include "plot/base_picture.h"

#include "plot/axes.h"
#include "plot/colors.h"

void DrawBasePicture(Raster& client, TCanvas& canvas) {
  client.Fill(clBtnFace);
  DrawAxes(canvas);
  DrawFieldFrame(client);
}

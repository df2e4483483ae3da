#pragma once

// The base picture of the client image: the window's background colour, the red
// axes with their arrowheads and letters, and the dashed frame around the plot
// field. The window shows it at start-up and after every clear; every search
// plot is drawn over it.

#include "plot/canvas.h"
#include "raster/raster.h"

// Draws the base picture over the whole of `client`, through `canvas`, which must
// draw into `client`. Leaves the canvas as drawing the axes leaves it.
void DrawBasePicture(Raster& client, TCanvas& canvas);

#pragma once

// The program's fixed look: the same light colours, fonts and sizes on every
// desktop, whatever its theme, so that the drawing's black, white and red always
// read as intended.

class QApplication;

// Installs the font substitutes, the Fusion style and the light palette whose
// window and button colour is the button face. Call once, before any window.
void ApplyFixedLook(QApplication& app);

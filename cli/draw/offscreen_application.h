#pragma once

// The Gui application that the drawing commands draw in: on the offscreen
// platform, without a display, whatever the environment names, with Qt's notes
// on the headless start kept off standard error and its hash tables' seed fixed,
// so that the same drawing is written as the same bytes.

#include <QGuiApplication>
#include <memory>

// Starts the application; it lives as long as the pointer.
std::unique_ptr<QGuiApplication> StartOffscreenApplication();

#pragma once

// The one line that says why no window can be opened. Where Qt would abort with
// a core dump and a page of advice, or run on with no window to show, the
// program ends with exit status 2 and one of these lines on stderr. Each names,
// in parentheses, the options and display variables that chose the display.

#include <QByteArray>
#include <QString>

// The exit status when no window can be opened.
inline constexpr int kNoDisplayExitStatus = 2;

// Records the platform and display named by Qt's options on the command line
// (-platform, -display), empty when not given: the lines name them before the
// display variables, as they decide over those. Call it before the platform
// starts.
void RecordDisplayOptions(const QString& platform, const QString& display);

// No display named at all: with the way to run the window headless and the
// commands that need no display.
void ReportNoDisplay();

// The Qt platform plugin `platform` is not installed, with the Debian package
// that brings it where Debian has one.
void ReportPlatformMissing(const QString& platform);

// The Qt platform `platform` is installed but shows no window on a desktop.
void ReportPlatformWithoutWindow(const QString& platform);

// A display is named and may exist, but it could not be opened.
void ReportDisplayNotAnswering();

// The scale factor `factor` (QT_SCALE_FACTOR) leaves no window to show; the
// factors the window can be shown at are from `lowest` to `highest`.
void ReportScaleFactorRefused(const QByteArray& factor, double lowest, double highest);

#pragma once

// A tiny TrueType font made on the spot, so that a test can offer fontconfig
// exactly the faces it needs whatever fonts the machine has: every character is a
// filled box, except the blank ones, whose glyph has no outline at all.

#include <QByteArray>
#include <QString>

// The font file's bytes: a regular face of the family, with a glyph for each of
// `characters` (all in the Basic Multilingual Plane), blank for those in `blank`.
QByteArray BoxFont(const QString& family, const QString& characters, const QString& blank);

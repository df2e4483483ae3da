/*
 * Looks for a font that leaves no plot character blank. PlotFont returns the preferred font at
 * once when it passes; otherwise it gets the installed families from fontconfig, and
 * ChoosePlotFont builds and tests a font for each in turn. When all fail the preferred font is
 * still returned, so the caller gets a font either way.
 */
#include "plot/font_check.h"

#include <fontconfig/fontconfig.h>

#include <QFontInfo>
#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

// Lets unique_ptr release a pattern through fontconfig, on the early returns too.
struct PatternDeleter {
  void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
struct FontSetDeleter {
  void operator()(FcFontSet* set) const { FcFontSetDestroy(set); }
};

// The families a pattern names, in its order.
QStringList Families(const FcPattern* pattern) {
  QStringList families;
  FcChar8* family = nullptr;
  // A pattern can hold several families; the index runs until fontconfig has no more. The strings
  // stay the pattern's own, so each is copied into a QString.
  for (int i = 0; FcPatternGetString(pattern, FC_FAMILY, i, &family) == FcResultMatch; ++i)
    families.append(QString::fromUtf8(reinterpret_cast<const char*>(family)));
  return families;
}

}  // namespace

bool InksEveryPlotCharacter(BitmapFont& font) {
  for (const char16_t* c = kPlotCharacters; *c != u'\0'; ++c) {
    const std::vector<std::uint8_t>& mask = font.GlyphOf(*c).mask;
    // An empty mask counts as having no ink, since none_of is true for an empty range.
    if (std::none_of(mask.begin(), mask.end(), [](std::uint8_t bit) { return bit != 0; }))
      return false;
  }
  return true;
}

QStringList InstalledSansSerifFamilies() {
  // What the configuration prefers for "sans-serif", in its order, narrowed to the
  // families of fonts that are installed.
  const std::unique_ptr<FcPattern, PatternDeleter> pattern(FcPatternCreate());
  if (!pattern ||
      !FcPatternAddString(pattern.get(), FC_FAMILY,
                          reinterpret_cast<const FcChar8*>("sans-serif")) ||
      !FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern))
    return {};
  // Both substitutions have to come before the sort, which expects a completed pattern.
  FcDefaultSubstitute(pattern.get());
  FcResult result = FcResultNoMatch;
  // FcFalse turns trimming off, so fonts that add no new characters stay in the list and their
  // families count as installed.
  const std::unique_ptr<FcFontSet, FontSetDeleter> fonts(
      FcFontSort(nullptr, pattern.get(), FcFalse, nullptr, &result));
  if (!fonts)
    return {};
  QStringList installed;
  for (int i = 0; i < fonts->nfont; ++i)
    installed += Families(fonts->fonts[i]);

  QStringList families;
  for (const QString& family : Families(pattern.get())) {
    // Families named A, B, A with only A installed give just A.
    if (installed.contains(family) && !families.contains(family))
      families.append(family);
  }
  return families;
}

PlotFontChoice ChoosePlotFont(const QFont& preferred, const QStringList& candidates) {
  BitmapFont font(preferred);
  if (InksEveryPlotCharacter(font))
    return {std::move(font), true};
  // QFontInfo tells the family actually in use, which may not be the one requested. That face has
  // already failed, so the loop skips it.
  const QString preferred_family = QFontInfo(preferred).family();
  for (const QString& family : candidates) {
    if (family == preferred_family)
      continue;
    QFont candidate = preferred;
    candidate.setFamilies({family});
    if (QFontInfo(candidate).family() != family)
      continue;
    BitmapFont candidate_font(candidate);
    if (InksEveryPlotCharacter(candidate_font))
      return {std::move(candidate_font), true};
  }
  return {std::move(font), false};
}

BitmapFont PlotFont(const QFont& preferred) {
  // Sorting the installed fonts for "sans-serif" reads every font of the
  // machine, so the candidates are only asked for when the preferred font fails.
  BitmapFont font(preferred);
  if (InksEveryPlotCharacter(font))
    return font;
  PlotFontChoice choice = ChoosePlotFont(preferred, InstalledSansSerifFamilies());
  if (!choice.inks_everything) {
    std::fputs(
        "tochka: no installed sans-serif font draws every character of the plot's labels "
        "(0123456789-(;)XY); some labels may lose characters\n",
        stderr);
  }
  // A member of a local object is not moved implicitly on return, hence the std::move.
  return std::move(choice.font);
}

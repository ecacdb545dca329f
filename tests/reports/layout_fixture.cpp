/*
 * Reads prepared reports back for the layout tests and writes their templates: PageTexts keeps,
 * page by page, each placed text's first line, top, height and line count, and TextsOf keeps only
 * the first lines.
 */
#include "layout_fixture.h"

#include <fstream>

namespace rxf::test {

std::vector<std::vector<PlacedText>> PageTexts(const TPreparedReport& report) {
  std::vector<std::vector<PlacedText>> pages;
  for (const TReportPage& page : report.Pages) {
    auto& texts = pages.emplace_back();
    for (const TPageItem& item : page.Items)
      if (const auto* text = std::get_if<TPageText>(&item))
        texts.push_back({text->Lines.value(0), text->Rect.top(), text->Rect.height(),
                         static_cast<int>(text->Lines.size())});
  }
  return pages;
}

QStringList TextsOf(const std::vector<PlacedText>& page) {
  QStringList texts;
  for (const PlacedText& text : page)
    texts << text.text;
  return texts;
}

void LoadTemplate(TReport& report, const TempDir& folder, const std::string& xml) {
  const auto file = folder / "report.xml";
  // The temporary stream is closed at the end of this statement, so the whole template is on disk
  // before LoadFromFile reads it.
  std::ofstream(file) << xml;
  report.LoadFromFile(file);
}

}  // namespace rxf::test

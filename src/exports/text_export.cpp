/*
 * Renders the TBM and Vorne fixed-width text files. A Layout picked by format sets the line width,
 * which manufacturer article to use, the signature indent and whether price columns appear.
 * TextExportContent collects every line into a vector in file order (header, hyphen and caption
 * block, one row per list item, closing lines) and then joins them with CR LF.
 */
#include "exports/text_export.h"

#include <utility>
#include <vector>

#include "catalogue/catalog_lookups.h"
#include "foundation/cp1251.h"
#include "foundation/text.h"

namespace rxf {

namespace {

// Every line gets this ending, the last line included.
constexpr std::string_view kLineEnd = "\r\n";
constexpr int kHeaderIndent = 20;
constexpr int kArticleWidth = 16;
constexpr int kNameWidth = 45;
constexpr int kQuantityWidth = 7;
constexpr int kUnitWidth = 9;
constexpr int kPriceWidth = 17;
constexpr int kUnderscores = 24;

struct Layout {
  int width;
  // This value is passed straight to GetProdArticle as its selector.
  int articleWhich;  // which manufacturer article: 2 ProdArticle2, 1 ProdArticle
  int signatureIndent;
  bool prices;
};

// TBM uses 80 columns, article selector 2, signature indent 20 and no prices. Vorne uses 148
// columns, selector 1, indent 64 and prices.
constexpr Layout kTBM{80, 2, 20, false};
constexpr Layout kVorne{148, 1, 64, true};

// Any format other than Vorne gets the TBM layout.
const Layout& LayoutOf(TExportFormat format) {
  return format == TExportFormat::Vorne ? kVorne : kTBM;
}

// The column captions, each at its first column (counted from 1).
std::string ColumnHeader(const Layout& layout) {
  std::vector<std::pair<std::size_t, std::string_view>> captions = {
      {5, "Артикул"_w}, {35, "Название"_w}, {65, "Кол."_w}, {71, "Ед.изм."_w}};
  if (layout.prices)
    captions.insert(captions.end(), {{79, "Цена без скидки"_w},
                                     {100, "Скидка"_w},
                                     {113, "Цена со скидкой"_w},
                                     {136, "Сумма"_w}});
  // The caption row starts as spaces of the full width. Each caption overwrites the same number of
  // characters it holds, so, for example, column 5 writes from index 4 and the line length stays
  // unchanged.
  std::string line(static_cast<std::size_t>(layout.width), ' ');
  for (const auto& [column, caption] : captions)
    line.replace(column - 1, caption.size(), caption);
  return line;
}

std::string SignatureLine(const Layout& layout) {
  std::string line(static_cast<std::size_t>(layout.signatureIndent), ' ');
  line += "Заявку составил"_w;
  line.append(kUnderscores, '_');
  // Pads with spaces so the signature line reaches the layout's full width.
  line.append(static_cast<std::size_t>(layout.width) - line.size(), ' ');
  return line;
}

// Header lines are not padded to the layout width, unlike the hyphen, caption, blank and signature
// lines.
std::string HeaderLine(std::string_view caption, std::string_view value) {
  return std::string(kHeaderIndent, ' ') + std::string(caption) + std::string(value);
}

std::string Left(std::string text, int width) {
  PadRight(text, width, true, ' ');
  return text;
}

std::string Right(std::string text, int width) {
  PadLeft(text, width, true, ' ');
  return text;
}

// Columns are laid side by side with no separators. TBM rows are 16+45+7+9=77 characters before
// padding, and Vorne adds four 17-character prices for 145. Rows are not padded to the full width.
std::string Row(const Layout& layout, const TrxfMatListItem& line, const TDM& dm,
                const FormatSettings& formats) {
  std::string row = Left(GetProdArticle(dm, line.ID, layout.articleWhich, true), kArticleWidth);
  row += Left(GetCatalogName(dm, line.ID, false), kNameWidth);
  // The quantity is printed with no decimals and the prices with four, using formats' decimal
  // separator.
  row += Right(FormatWith(formats, "%.0f", {line.Number}), kQuantityWidth);
  row += Right(GetCatalogUnit(dm, line.ID), kUnitWidth);
  if (layout.prices)
    for (const Money amount : {line.BasePrice, line.Discount, line.Price, line.Cost})
      row += Right(FormatWith(formats, "%.4f", {amount}), kPriceWidth);
  return row;
}

}  // namespace

std::string TextExportContent(TExportFormat format, const TExportFields& fields,
                              const TMatList& list, const TDM& dm, const FormatSettings& formats) {
  const Layout& layout = LayoutOf(format);
  const std::string hyphens(static_cast<std::size_t>(layout.width), '-');
  std::vector<std::string> lines = {
      HeaderLine("Шифр фирмы "_w, fields.FirmID),
      HeaderLine("Фирма "_w, fields.FirmName),
      HeaderLine("Заявка № "_w, FormatWith(formats, "%d", {fields.OrderNo})),
      HeaderLine("Название "_w, fields.OrderName),
      HeaderLine("Дата заявки "_w, FormatDate(formats.ShortDateFormat, fields.OrderDate)),
      hyphens,
      ColumnHeader(layout),
      hyphens,
  };
  // List entries are dereferenced and written in the list's order.
  for (const auto& line : list)
    lines.push_back(Row(layout, *line, dm, formats));
  lines.push_back(hyphens);
  // A full-width blank line separates the closing hyphens from the signature.
  lines.push_back(std::string(static_cast<std::size_t>(layout.width), ' '));
  lines.push_back(SignatureLine(layout));
  std::string content;
  for (const std::string& line : lines)
    content += line + std::string(kLineEnd);
  return content;
}

}  // namespace rxf

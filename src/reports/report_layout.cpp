/*
 * Turns a report template and its data into prepared pages of drawing primitives in one pass. Run
 * places the report header, the first page header when the template asks for it, each data band
 * and the report footer, then closes the last page with its footer. Walk and WalkRows descend
 * through nested data bands, keeping a stack in open_ that NewPage reads to repeat the open data
 * headers. Every band is filled by Fill, which evaluates objects through resolver_, and resolver_
 * reads the shared state_ (page, line, totals, tables). The filled band is then placed at cursor_;
 * a band that does not fit on a page already holding body bands opens a new page and is filled
 * again there.
 */
#include "reports/report_layout.h"

#include <algorithm>
#include <memory>

#include "catalogue/data_module.h"
#include "foundation/cp1251.h"
#include "foundation/disk_path.h"
#include "foundation/error.h"
#include "foundation/format.h"
#include "reports/report_names.h"
#include "reports/table_dataset.h"

namespace rxf {

namespace {

// A band filled with its data: primitives relative to the band's top left corner.
struct TFilledBand {
  // Starts at the template band's height; a growing text raises it, and Stretch then extends
  // marked items to the final value.
  double Height = 0;
  std::vector<TPageItem> Items;
  // Parallel to Items, index for index; Add keeps both vectors the same length.
  std::vector<bool> Stretching;  // by item: reaches down to the bottom of the grown band

  void Add(TPageItem item, bool stretching) {
    Items.push_back(std::move(item));
    Stretching.push_back(stretching);
  }
};

QString ToQ(std::string_view cp1251) {
  return QString::fromStdString(Cp1251ToUtf8(cp1251));
}

// Moves a primitive from band coordinates to page coordinates: a line moves both ends, every other
// kind moves its rectangle.
void Shift(TPageItem& item, QPointF offset) {
  std::visit(
      [&](auto& primitive) {
        if constexpr (std::is_same_v<std::decay_t<decltype(primitive)>, TPageLine>) {
          primitive.From += offset;
          primitive.To += offset;
        } else {
          primitive.Rect.translate(offset);
        }
      },
      item);
}

class TLayout {
 public:
  // state_ is declared before resolver_, so the resolver receives a reference to an already
  // constructed state; keep that member order.
  explicit TLayout(const TLayoutInput& input)
      : input_(input), report_(*input.Template), resolver_(input.Events, state_) {
    state_.TotalPages = input.TotalPages;
  }

  TPreparedReport Run() {
    result_.Title = report_.Title;
    // The first page is opened before anything is filled, so PAGE is already 1 when the report
    // header is evaluated.
    OpenPage();
    if (report_.ReportHeader)
      Place(*report_.ReportHeader);
    // Placed with Put rather than PutBody, so fresh_ stays true and the header never counts as
    // body content.
    if (report_.PageHeader && report_.PageHeaderOnFirstPage) {
      TFilledBand header = Fill(*report_.PageHeader);
      Put(header);
    }
    for (TDataBand& data : report_.Data)
      Walk(data);
    if (report_.ReportFooter)
      Place(*report_.ReportFooter);
    // Only the last page gets its footer here; every earlier page gets it in NewPage.
    FinishPage();
    return std::move(result_);
  }

 private:
  // A data band being walked, for its repeated header and its row number.
  struct TOpenData {
    TDataBand* Band;
    // Rows of this band printed so far, from 1; Walk prints the footer only when this count is
    // above 0.
    int Line = 0;
    bool HeaderShown = false;
    // Owns a dataset built over a catalogue table; it is null when the events supplied the
    // dataset.
    std::unique_ptr<TTableDataset> Table;
  };

  const TPageSpec& Page() const { return report_.Page; }

  // Lowest point body bands may reach. For example, page height 297, bottom margin 10 and footer
  // 15 give 272.
  double BodyBottom() const {
    const double footer = report_.PageFooter ? report_.PageFooter->Height : 0;
    return Page().Height - Page().MarginBottom - footer;
  }

  void OpenPage() {
    result_.Pages.push_back({QSizeF(Page().Width, Page().Height), {}});
    // One-based: the count of pages opened so far.
    state_.Page = static_cast<int>(result_.Pages.size());
    cursor_ = Page().MarginTop;
    // fresh_ marks a page with no body band yet, so Place does not break it again; without this a
    // band taller than a page would open blank pages forever.
    fresh_ = true;
  }

  void NewPage() {
    FinishPage();
    OpenPage();
    if (report_.PageHeader) {
      TFilledBand header = Fill(*report_.PageHeader);
      Put(header);
    }
    // Each repeated header is filled with its own band's row number in LINE, so the current LINE
    // is saved here and restored afterwards.
    const int line = state_.Line;
    // open_ is in nesting order, so outer headers come first; only headers already shown for their
    // data are repeated.
    for (const TOpenData& open : open_) {
      if (open.HeaderShown && open.Band->Header) {
        state_.Line = open.Line;
        TFilledBand header = Fill(*open.Band->Header);
        Put(header);
      }
    }
    state_.Line = line;
    fresh_ = true;
  }

  void FinishPage() {
    if (!report_.PageFooter)
      return;
    TFilledBand footer = Fill(*report_.PageFooter);
    // The footer sits on the bottom margin whatever the cursor is.
    const double top = Page().Height - Page().MarginBottom - footer.Height;
    Append(footer, top);
  }

  // The tolerance lets a band ending exactly at the bottom fit despite rounding: cursor 262,
  // height 10 and bottom 272 fit.
  bool Fits(double height) const { return cursor_ + height <= BodyBottom() + 1e-9; }

  void Place(TBand& band) {
    TFilledBand filled = Fill(band);
    if (!Fits(filled.Height) && !fresh_) {
      NewPage();
      // Filled again so that PAGE and the repeated headers reflect the new page; the objects'
      // BeforePrint events and Call effects run a second time for this band.
      filled = Fill(band);
    }
    PutBody(filled);
  }

  // A header and the first row of its data, kept on one page.
  void PlaceTogether(TBand& header, TBand& row) {
    TFilledBand first = Fill(header);
    TFilledBand second = Fill(row);
    // The header and the first row must fit together, so the header is never left alone at the
    // foot of a page.
    if (!Fits(first.Height + second.Height) && !fresh_) {
      NewPage();
      first = Fill(header);
      second = Fill(row);
    }
    PutBody(first);
    PutBody(second);
  }

  // Puts a band at the cursor; one taller than the room left on a fresh page is cut there.
  void PutBody(TFilledBand& band) {
    Put(band);
    // A band taller than the room left on a fresh page is cut at BodyBottom; the next band then
    // fails Fits and opens a new page.
    if (cursor_ > BodyBottom())
      cursor_ = BodyBottom();
    fresh_ = false;
  }

  void Put(TFilledBand& band) {
    // Unlike PutBody, this leaves fresh_ unchanged, which is why page headers and repeated data
    // headers use it.
    Append(band, cursor_);
    cursor_ += band.Height;
  }

  void Append(TFilledBand& band, double top) {
    auto& items = result_.Pages.back().Items;
    for (TPageItem& item : band.Items) {
      // The x coordinate is offset by the left margin and the y coordinate by the band's top.
      // Items are moved out, and the band is emptied afterwards.
      Shift(item, QPointF(Page().MarginLeft, top));
      items.push_back(std::move(item));
    }
    band.Items.clear();
    band.Stretching.clear();
  }

  TReportDataset& Dataset(TOpenData& open) {
    // The events are asked first; after that, a catalogue table of that name is tried, owned by
    // open.Table; when neither has it, an Error is raised.
    const std::string& name = open.Band->Dataset;
    if (input_.Events)
      if (TReportDataset* dataset = input_.Events->FindDataset(name))
        return *dataset;
    if (input_.Catalogue)
      if (const MemoryTable* table = FindCatalogueTable(*input_.Catalogue, name)) {
        open.Table = std::make_unique<TTableDataset>(*table);
        return *open.Table;
      }
    throw Error(Format("Шаблон отчета %s: неизвестный набор данных \"%s\""_w,
                       Utf8ForMessage(report_.File.string()), name));
  }

  void Walk(TDataBand& band) {
    // The entry is pushed before Dataset is called so that Dataset can store an owned table in it.
    open_.push_back({&band, 0, false, nullptr});
    TReportDataset& dataset = Dataset(open_.back());
    // Makes the table's cells resolvable as names; the resolver searches the innermost table
    // first.
    if (open_.back().Table)
      state_.Tables.push_back(open_.back().Table.get());
    dataset.First();
    if (!dataset.Eof()) {
      for (const TBandTotal& total : band.Totals)
        state_.Totals[AnsiUpperCase(total.Name)] = 0;
      WalkRows(band, dataset);
    }
    if (open_.back().Table)
      state_.Tables.pop_back();
    const bool printed = open_.back().Line > 0;
    // The entry is popped before the footer is placed, so a page break caused by the footer does
    // not repeat this band's header, and LINE shows the outer band's row.
    open_.pop_back();
    state_.Line = open_.empty() ? 0 : open_.back().Line;
    if (printed && band.Footer)
      Place(*band.Footer);
  }

  void WalkRows(TDataBand& band, TReportDataset& dataset) {
    for (; !dataset.Eof(); dataset.Next()) {
      // The reference is taken again for each row because a nested Walk in the previous row pushed
      // onto open_ and may have reallocated it.
      TOpenData& open = open_.back();
      // LINE is set before the row is filled, so the row's expressions see their own number.
      state_.Line = ++open.Line;
      if (open.Line == 1 && band.Header) {
        PlaceTogether(*band.Header, band.Row);
        open_.back().HeaderShown = true;
      } else {
        Place(band.Row);
      }
      // Added after the row is printed: a row shows the totals of the rows before it, while the
      // footer sees all rows.
      for (const TBandTotal& total : band.Totals)
        state_.Totals[AnsiUpperCase(total.Name)] += total.Value->EvaluateNumber(resolver_);
      for (TDataBand& detail : band.Details) {
        Walk(detail);
        state_.Line = open_.back().Line;
      }
    }
  }

  TFilledBand Fill(TBand& band) {
    TFilledBand filled{band.Height, {}, {}};
    for (TReportObject& object : band.Objects)
      FillObject(object, filled);
    // Stretching waits until every object is filled, because any growing text may still raise the
    // band's height.
    for (std::size_t i = 0; i < filled.Items.size(); ++i)
      if (filled.Stretching[i])
        Stretch(filled.Items[i], filled.Height);
    return filled;
  }

  void FillObject(TReportObject& object, TFilledBand& band) {
    // BeforePrint runs for every object, including Call objects and ones that turn out invisible.
    if (input_.Events)
      input_.Events->BeforePrint(object);
    if (object.Kind == TObjectKind::Call) {
      // A Call object only runs its effect and adds no primitive.
      resolver_.Perform(*object.Effect);
      return;
    }
    if (object.Visible && !object.Visible->EvaluateCondition(resolver_))
      return;
    const QRectF rect(object.X, object.Y, object.Width, object.Height);
    switch (object.Kind) {
      case TObjectKind::Text:
        FillText(object, band);
        break;
      case TObjectKind::Line:
        band.Add(TPageLine{rect.topLeft(), rect.bottomRight(), object.Frame.Width, object.Color},
                 object.Stretch);
        break;
      case TObjectKind::Rect:
        band.Add(TPageBox{rect, object.Fill, object.Frame, object.Color}, object.Stretch);
        break;
      case TObjectKind::Picture:
        // Pictures and sketches never stretch.
        band.Add(TPagePicture{rect, object.Picture, object.KeepAspect}, false);
        break;
      case TObjectKind::Sketch:
        band.Add(TPageSketch{rect, object.Sketch, object.Font}, false);
        break;
      case TObjectKind::Call:
        break;
    }
  }

  // Line breaks of the data (CR LF) become the template's.
  QString TextOf(const TReportObject& object) {
    QString text;
    for (const TTextPart& part : object.Parts)
      text += part.Expr
                  ? ToQ(DisplayText(resolver_.Evaluate(*part.Expr), object.Format, *input_.Formats))
                  : part.Literal;
    // For example, "a\r\nb\r" becomes "a\nb".
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).remove(u'\r');
  }

  void FillText(const TReportObject& object, TFilledBand& band) {
    const QString text = TextOf(object);
    const TTextMeasurer& measurer = *input_.Measurer;
    const double lineHeight = measurer.LineHeight(object.Font);
    const QStringList lines =
        object.WordWrap ? WrapText(text, object.Width - 2 * kTextPaddingX, object.Font, measurer)
                        : text.split(u'\n');
    QRectF rect(object.X, object.Y, object.Width, object.Height);
    if (object.Grow) {
      // For example, 3 lines of height 4 give 12.6; an object 10 high then grows to 12.6, and the
      // band to at least Y + 12.6.
      const double needed = lines.size() * lineHeight + 2 * kTextPaddingY;
      rect.setHeight(std::max(object.Height, needed));
      band.Height = std::max(band.Height, object.Y + rect.height());
    }
    // The box is added before the text, so the text is painted over the fill and frame.
    if (object.Fill || object.Frame.Any())
      band.Add(TPageBox{rect, object.Fill, object.Frame, Qt::black}, object.Stretch);
    band.Add(TPageText{rect, lines, object.Font, object.Color, object.HAlign, object.VAlign,
                       lineHeight, !object.WordWrap},
             object.Stretch);
  }

  // A vertical line, a box or a text reaching down to the bottom of the grown band.
  static void Stretch(TPageItem& item, double bandHeight) {
    if (auto* line = std::get_if<TPageLine>(&item)) {
      // Only vertical lines stretch, and their lower end is only ever moved down.
      if (line->From.x() == line->To.x())
        line->To.setY(std::max(line->To.y(), bandHeight));
    } else if (auto* box = std::get_if<TPageBox>(&item)) {
      box->Rect.setBottom(bandHeight);
    } else if (auto* text = std::get_if<TPageText>(&item)) {
      text->Rect.setBottom(bandHeight);
    }
  }

  // Held by reference, so the input must outlive the layout; LayOutReport keeps both inside one
  // call.
  const TLayoutInput& input_;
  TReportTemplate& report_;
  TLayoutState state_;
  TReportResolver resolver_;
  TPreparedReport result_;
  std::vector<TOpenData> open_;
  // Y position, in mm from the page top, where the next band goes.
  double cursor_ = 0;
  bool fresh_ = true;
};

}  // namespace

TPreparedReport LayOutReport(const TLayoutInput& input) {
  // Run moves the result out of this temporary layout.
  return TLayout(input).Run();
}

}  // namespace rxf

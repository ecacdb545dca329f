/*
 * Builds a TReportTemplate from a template's XML by recursive descent over one QXmlStreamReader.
 * Each element kind has a Read method that rejects attribute names outside its list, reads the
 * rest with defaults, and then either reads its child elements or skips to its end tag. Any
 * problem, from a bad attribute to a failed expression parse or malformed XML, throws Error naming
 * the file, line and column. The root's font and size are read before its children and seed every
 * text and sketch object.
 */
#include "reports/template_reader.h"

#include <QBuffer>
#include <QFile>
#include <QXmlStreamReader>
#include <map>

#include "foundation/cp1251.h"
#include "foundation/disk_path.h"
#include "foundation/error.h"
#include "foundation/format.h"

namespace rxf {

namespace {

// Paper sizes in millimetres, width then height, as the sheet stands in portrait.
struct TPaperSize {
  const char* Name;
  double Width, Height;
};

constexpr TPaperSize kPaperSizes[] = {
    {"A3", 297, 420}, {"A4", 210, 297}, {"A5", 148, 210}, {"Letter", 215.9, 279.4}};

class TemplateReader {
 public:
  explicit TemplateReader(const std::filesystem::path& file) : file_(file) {}

  TReportTemplate Read() {
    QFile input(QString::fromStdString(file_.string()));
    if (!input.open(QIODevice::ReadOnly))
      throw Error(Format("Невозможно открыть шаблон отчета %s"_w, PathForMessage(file_)));
    return Read(input);
  }

  TReportTemplate Read(QIODevice& input) {
    xml_.setDevice(&input);
    TReportTemplate report;
    report.File = file_;
    if (!xml_.readNextStartElement() || xml_.name() != u"report")
      Fail("ожидается элемент <report>"_w);
    ReadReport(report);
    // readNextStartElement returns false on malformed XML just as it does at an end tag, so the
    // loops stop quietly and the reader's error surfaces only here.
    if (xml_.hasError())
      Fail(FromQ(xml_.errorString()));
    return report;
  }

 private:
  // Children may come in any order. A second header or footer replaces the first, while each
  // <data> adds a band after the previous ones.
  void ReadReport(TReportTemplate& report) {
    Attributes({"title", "font", "size"});
    report.Title = xml_.attributes().value("title").toString();
    // These are read before any child, so every object below starts from these values.
    defaultFont_.Family = Text("font", defaultFont_.Family);
    defaultFont_.Size = Number("size", defaultFont_.Size);
    while (xml_.readNextStartElement()) {
      const auto name = xml_.name();
      if (name == u"page")
        ReadPage(report.Page);
      else if (name == u"report-header")
        report.ReportHeader = ReadBand();
      else if (name == u"page-header")
        report.PageHeader = ReadBand(&report.PageHeaderOnFirstPage);
      else if (name == u"page-footer")
        report.PageFooter = ReadBand();
      else if (name == u"report-footer")
        report.ReportFooter = ReadBand();
      else if (name == u"data")
        report.Data.push_back(ReadData());
      else
        Unknown();
    }
  }

  void ReadPage(TPageSpec& page) {
    Attributes({"size", "width", "height", "orientation", "left", "top", "right", "bottom"});
    // The named size picks the base dimensions; letter case is ignored and unknown names fail.
    const QString size = Text("size", "A4");
    const TPaperSize* paper = nullptr;
    for (const auto& known : kPaperSizes)
      if (size.compare(QLatin1String(known.Name), Qt::CaseInsensitive) == 0)
        paper = &known;
    if (!paper)
      Fail(Format("неизвестный формат бумаги \"%s\""_w, FromQ(size)));
    page.Width = Number("width", paper->Width);
    page.Height = Number("height", paper->Height);
    // Landscape swaps width and height after they are settled, explicit ones included: A4
    // landscape gives 297 by 210, and width 100, height 200 landscape gives 200 by 100.
    const QString orientation = Text("orientation", "portrait");
    if (orientation == u"landscape")
      std::swap(page.Width, page.Height);
    else if (orientation != u"portrait")
      Fail("ориентация должна быть portrait или landscape"_w);
    // Missing margins keep the values already in page, which are the TPageSpec defaults for a
    // fresh template.
    page.MarginLeft = Number("left", page.MarginLeft);
    page.MarginTop = Number("top", page.MarginTop);
    page.MarginRight = Number("right", page.MarginRight);
    page.MarginBottom = Number("bottom", page.MarginBottom);
    xml_.skipCurrentElement();
  }

  // Only the page header takes first-page, passed in as firstPage. Every child element of a band
  // must be an object kind.
  TBand ReadBand(bool* firstPage = nullptr) {
    if (firstPage) {
      Attributes({"height", "first-page"});
      *firstPage = Flag("first-page", true);
    } else {
      Attributes({"height"});
    }
    TBand band;
    band.Height = Number("height", 0);
    while (xml_.readNextStartElement())
      band.Objects.push_back(ReadObject());
    return band;
  }

  TDataBand ReadData() {
    Attributes({"dataset", "height"});
    TDataBand data;
    // A data band must name its data set; an empty name fails just like a missing one.
    data.Dataset = Cp1251(Text("dataset", ""));
    if (data.Dataset.empty())
      Fail("у элемента <data> нет атрибута dataset"_w);
    data.Row.Height = Number("height", 0);
    while (xml_.readNextStartElement()) {
      const auto name = xml_.name();
      if (name == u"header")
        data.Header = ReadBand();
      else if (name == u"footer")
        data.Footer = ReadBand();
      else if (name == u"data")
        data.Details.push_back(ReadData());
      else if (name == u"total")
        data.Totals.push_back(ReadTotal());
      else
        data.Row.Objects.push_back(ReadObject());
    }
    return data;
  }

  TBandTotal ReadTotal() {
    Attributes({"name", "value"});
    TBandTotal total;
    total.Name = Cp1251(Text("name", ""));
    if (total.Name.empty())
      Fail("у элемента <total> нет атрибута name"_w);
    total.Value = ParseExpression(Text("value", ""));
    xml_.skipCurrentElement();
    return total;
  }

  TReportObject ReadObject() {
    const auto name = xml_.name();
    if (name == u"text")
      return ReadText();
    if (name == u"line")
      return ReadLine();
    if (name == u"rect")
      return ReadRect();
    if (name == u"picture")
      return ReadPicture();
    if (name == u"sketch")
      return ReadSketch();
    if (name == u"call")
      return ReadCall();
    Unknown();
  }

  // Shared by text, rect, picture and sketch; lines read their own endpoints instead. Missing
  // coordinates are 0.
  void ReadPlace(TReportObject& object) {
    ReadVisible(object);
    object.Name = Text("name", "");
    object.X = Number("x", 0);
    object.Y = Number("y", 0);
    object.Width = Number("width", 0);
    object.Height = Number("height", 0);
  }

  TReportObject ReadText() {
    Attributes({"name", "x",       "y",     "width",       "height", "font",   "size",
                "bold", "italic",  "color", "fill",        "align",  "valign", "wrap",
                "grow", "stretch", "frame", "frame-width", "format", "visible"});
    TReportObject object;
    object.Kind = TObjectKind::Text;
    ReadPlace(object);
    // The font starts from the root's default; bold and italic are per object and default to
    // false.
    object.Font = defaultFont_;
    object.Font.Family = Text("font", object.Font.Family);
    object.Font.Size = Number("size", object.Font.Size);
    object.Font.Bold = Flag("bold", false);
    object.Font.Italic = Flag("italic", false);
    object.Color = Color("color", Qt::black);
    // Fill is set only when the attribute exists. An empty fill="" gives white, since Color falls
    // back on an empty text.
    if (xml_.attributes().hasAttribute("fill"))
      object.Fill = Color("fill", Qt::white);
    object.HAlign = Choice<THorzAlign>(
        "align",
        {{"left", THorzAlign::Left}, {"center", THorzAlign::Center}, {"right", THorzAlign::Right}});
    object.VAlign = Choice<TVertAlign>(
        "valign",
        {{"top", TVertAlign::Top}, {"center", TVertAlign::Center}, {"bottom", TVertAlign::Bottom}});
    object.WordWrap = Flag("wrap", false);
    object.Grow = Flag("grow", false);
    object.Stretch = Flag("stretch", false);
    object.Frame = ReadFrame();
    // A missing format reads as "", which is Auto.
    const auto format = ParseDisplayFormat(Cp1251(Text("format", "")));
    if (!format)
      Fail("формат должен быть money, integer, number или date"_w);
    object.Format = *format;
    // The position is taken before readElementText moves the reader to the end tag, so every error
    // in the text points just after the start tag.
    const qint64 line = xml_.lineNumber();
    const qint64 column = xml_.columnNumber();
    object.Parts = ParseParts(LinesOf(xml_.readElementText()), line, column);
    return object;
  }

  TReportObject ReadLine() {
    Attributes({"name", "x1", "y1", "x2", "y2", "weight", "color", "stretch", "visible"});
    TReportObject object;
    object.Kind = TObjectKind::Line;
    ReadVisible(object);
    object.Name = Text("name", "");
    object.X = Number("x1", 0);
    object.Y = Number("y1", 0);
    // Endpoints become a start and an offset: x1 10 and x2 60 give Width 50. A missing x2 or y2
    // gives 0, a straight vertical or horizontal line, and x2 below x1 gives a negative width.
    object.Width = Number("x2", object.X) - object.X;
    object.Height = Number("y2", object.Y) - object.Y;
    // The line's thickness is kept in Frame.Width, and no frame sides are set.
    object.Frame.Width = Number("weight", 0.2);
    object.Color = Color("color", Qt::black);
    object.Stretch = Flag("stretch", false);
    xml_.skipCurrentElement();
    return object;
  }

  TReportObject ReadRect() {
    Attributes(
        {"name", "x", "y", "width", "height", "weight", "color", "fill", "stretch", "visible"});
    TReportObject object;
    object.Kind = TObjectKind::Rect;
    ReadPlace(object);
    // A rectangle always has all four sides, drawn with weight.
    object.Frame = {true, true, true, true, Number("weight", 0.2)};
    object.Color = Color("color", Qt::black);
    if (xml_.attributes().hasAttribute("fill"))
      object.Fill = Color("fill", Qt::white);
    object.Stretch = Flag("stretch", false);
    xml_.skipCurrentElement();
    return object;
  }

  TReportObject ReadPicture() {
    Attributes({"name", "x", "y", "width", "height", "file", "keep-aspect", "visible"});
    TReportObject object;
    object.Kind = TObjectKind::Picture;
    ReadPlace(object);
    object.KeepAspect = Flag("keep-aspect", true);
    const QString file = Text("file", "");
    if (!file.isEmpty()) {
      // The picture file is relative to the template's directory; for a template read from memory,
      // it is relative to the directory of the path given.
      const auto path = file_.parent_path() / std::filesystem::path(file.toStdString());
      // A missing or unreadable picture fails the whole template. Without a file attribute,
      // Picture stays a null image.
      if (!object.Picture.load(QString::fromStdString(path.string())))
        Fail(Format("невозможно прочитать рисунок %s"_w, PathForMessage(path)));
    }
    xml_.skipCurrentElement();
    return object;
  }

  TReportObject ReadSketch() {
    Attributes({"name", "x", "y", "width", "height", "size", "visible"});
    TReportObject object;
    object.Kind = TObjectKind::Sketch;
    ReadPlace(object);
    // Sketch text takes only the root's font family; its size defaults to 12, and it is bold and
    // red.
    object.Font = defaultFont_;
    object.Font.Size = Number("size", 12);
    object.Font.Bold = true;
    object.Color = Qt::red;
    xml_.skipCurrentElement();
    return object;
  }

  TReportObject ReadCall() {
    Attributes({});
    TReportObject object;
    object.Kind = TObjectKind::Call;
    object.Effect = ParseExpression(xml_.readElementText().trimmed());
    return object;
  }

  void ReadVisible(TReportObject& object) {
    const QString condition = Text("visible", "");
    // An empty or missing condition leaves Visible null, so the object is always printed.
    if (!condition.isEmpty())
      object.Visible = ParseExpression(condition);
  }

  TFrame ReadFrame() {
    TFrame frame;
    const QString sides = Text("frame", "");
    // Accepts either exactly "all" or any mix of lower-case l, t, r and b: "lb" sets left and
    // bottom, repeats are harmless, and an empty text sets none.
    if (sides == u"all") {
      frame.Left = frame.Top = frame.Right = frame.Bottom = true;
    } else {
      for (const QChar side : sides) {
        if (side == u'l')
          frame.Left = true;
        else if (side == u't')
          frame.Top = true;
        else if (side == u'r')
          frame.Right = true;
        else if (side == u'b')
          frame.Bottom = true;
        else
          Fail("рамка задается словом all или буквами l, t, r, b"_w);
      }
    }
    frame.Width = Number("frame-width", frame.Width);
    return frame;
  }

  // The text of an element: each line trimmed, so that the indentation of the file stays out.
  static QString LinesOf(const QString& text) {
    // Indented text over two lines, such as "Total:" and "[Sum]", comes out as the two trimmed
    // lines joined by one newline; blank inner lines stay as empty lines.
    QStringList lines = text.trimmed().split(u'\n');
    for (QString& line : lines)
      line = line.trimmed();
    return lines.join(u'\n');
  }

  std::vector<TTextPart> ParseParts(const QString& text, qint64 line, qint64 column) {
    std::vector<TTextPart> parts;
    QString literal;
    for (qsizetype i = 0; i < text.size(); ++i) {
      const QChar c = text[i];
      // Doubled brackets are literal: "Page [[1]] of [N]" gives the literal "Page [1] of " and the
      // expression N. Doubling has no effect inside an expression.
      if ((c == u'[' || c == u']') && i + 1 < text.size() && text[i + 1] == c) {
        literal += c;
        ++i;
        continue;
      }
      if (c == u']')
        FailAt(line, column, "лишняя скобка \"]\" в тексте"_w);
      if (c != u'[') {
        literal += c;
        continue;
      }
      const qsizetype end = ExpressionEnd(text, i + 1);
      if (end < 0)
        FailAt(line, column, "не закрыта скобка \"[\" в тексте"_w);
      // Literal text is flushed only before an expression and at the end, so adjacent expressions
      // get no empty literal between them.
      if (!literal.isEmpty())
        parts.push_back({literal, nullptr});
      literal.clear();
      // Errors anywhere in the text report the element's position, not the bracket's.
      parts.push_back({QString(), ParseExpressionAt(text.mid(i + 1, end - i - 1), line, column)});
      i = end;
    }
    if (!literal.isEmpty())
      parts.push_back({literal, nullptr});
    return parts;
  }

  // The index of the "]" that closes an expression starting at start; quoted texts may hold "]".
  static qsizetype ExpressionEnd(const QString& text, qsizetype start) {
    bool quoted = false;
    for (qsizetype i = start; i < text.size(); ++i) {
      // Each apostrophe flips the quoted state, so a doubled '' inside a quoted text flips twice
      // and leaves it quoted.
      if (text[i] == u'\'')
        quoted = !quoted;
      else if (text[i] == u']' && !quoted)
        return i;
    }
    return -1;
  }

  std::shared_ptr<const Expression> ParseExpression(const QString& text) {
    return ParseExpressionAt(text, xml_.lineNumber(), xml_.columnNumber());
  }

  std::shared_ptr<const Expression> ParseExpressionAt(const QString& text, qint64 line,
                                                      qint64 column) {
    try {
      // A failed conversion to Windows-1251 and a parse error are both rethrown with the
      // template's file, line and column.
      return std::make_shared<const Expression>(Expression::Parse(Cp1251(text, line, column)));
    } catch (const Error& e) {
      FailAt(line, column, e.what());
    }
  }

  // Every attribute must appear in known; an empty list, as for <call>, forbids all of them.
  void Attributes(std::initializer_list<const char*> known) {
    for (const auto& attribute : xml_.attributes()) {
      bool found = false;
      for (const char* name : known)
        found = found || attribute.name() == QLatin1String(name);
      if (!found)
        Fail(Format("неизвестный атрибут \"%s\" у элемента <%s>"_w,
                    FromQ(attribute.name().toString()), FromQ(xml_.name().toString())));
    }
  }

  QString Text(const char* name, const QString& fallback) const {
    const auto attributes = xml_.attributes();
    // A present but empty attribute yields the empty text, not fallback.
    return attributes.hasAttribute(name) ? attributes.value(name).toString() : fallback;
  }

  double Number(const char* name, double fallback) {
    const auto attributes = xml_.attributes();
    if (!attributes.hasAttribute(name))
      return fallback;
    bool ok = false;
    const double value = attributes.value(name).toDouble(&ok);
    if (!ok)
      Fail(Format("атрибут %s должен быть числом"_w, name));
    return value;
  }

  bool Flag(const char* name, bool fallback) {
    // Only lower-case true or false are accepted; a missing attribute takes fallback.
    const QString text = Text(name, fallback ? "true" : "false");
    if (text != u"true" && text != u"false")
      Fail(Format("атрибут %s должен быть true или false"_w, name));
    return text == u"true";
  }

  QColor Color(const char* name, QColor fallback) {
    const QString text = Text(name, QString());
    if (text.isEmpty())
      return fallback;
    const QColor color(text);
    if (!color.isValid())
      Fail(Format("атрибут %s должен быть цветом (#RRGGBB)"_w, name));
    return color;
  }

  template <typename T>
  T Choice(const char* name, std::initializer_list<std::pair<const char*, T>> choices) {
    // A missing attribute takes the first choice listed: align defaults to left and valign to top.
    const QString text = Text(name, QLatin1String(choices.begin()->first));
    for (const auto& [word, value] : choices)
      if (text == QLatin1String(word))
        return value;
    Fail(Format("недопустимое значение атрибута %s: \"%s\""_w, name, FromQ(text)));
  }

  std::string Cp1251(const QString& text) {
    return Cp1251(text, xml_.lineNumber(), xml_.columnNumber());
  }

  std::string Cp1251(const QString& text, qint64 line, qint64 column) {
    try {
      return Utf8ToCp1251(text.toStdString());
    } catch (const Error& e) {
      FailAt(line, column, e.what());
    }
  }

  static std::string FromQ(const QString& text) { return Utf8ForMessage(text.toStdString()); }

  [[noreturn]] void Unknown() {
    Fail(Format("неизвестный элемент <%s>"_w, FromQ(xml_.name().toString())));
  }

  [[noreturn]] void Fail(std::string_view reason) {
    FailAt(xml_.lineNumber(), xml_.columnNumber(), reason);
  }

  [[noreturn]] void FailAt(qint64 line, qint64 column, std::string_view reason) {
    throw Error(Format("Ошибка в шаблоне отчета %s, строка %d, столбец %d: %s"_w,
                       PathForMessage(file_), line, column, std::string(reason)));
  }

  std::filesystem::path file_;
  QXmlStreamReader xml_;
  // Starts from TFontSpec's defaults and is replaced by the root's font and size in ReadReport.
  TFontSpec defaultFont_;
};

}  // namespace

TReportTemplate ReadReportTemplate(const std::filesystem::path& file) {
  return TemplateReader(file).Read();
}

// The bytes are read as a template file would be; file names the template in messages and anchors
// its picture files.
TReportTemplate ReadReportTemplateText(const QByteArray& text, const std::filesystem::path& file) {
  QBuffer input;
  input.setData(text);
  input.open(QIODevice::ReadOnly);
  return TemplateReader(file).Read(input);
}

}  // namespace rxf

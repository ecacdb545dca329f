/*
 * Writes a sketch picture with the drawing library. A GUI application scope is held for the whole
 * render, and the position draws itself on the page through a lambda into SVG, PNG or PDF bytes of
 * the page's size. The bytes are then written to the path in one atomic step.
 */
#include <string_view>

#include "app/console.h"
#include "app/sketch_picture.h"
#include "drawing/gui_application.h"
#include "drawing/picture_files.h"
#include "foundation/atomic_file.h"

namespace rxf::app {

namespace {

QByteArray Render(TPictureFormat format, QSize size, const TDrawFunction& draw) {
  switch (format) {
    case TPictureFormat::Svg:
      return RenderSvg(size, draw);
    case TPictureFormat::Png:
      return RenderPng(size, draw);
    case TPictureFormat::Pdf:
      return RenderPdf(size, draw);
  }
  // Reached only for a value outside the enum's three formats, and gives empty bytes.
  return {};
}

}  // namespace

void WriteSketchPicture(const TrxfConstruction& position, const TSketchPage& page,
                        TPictureFormat format, const std::filesystem::path& path) {
  const TGuiApplicationScope gui;
  const FormatSettings& formats = CommandFormats();
  const auto draw = [&](TCanvas& canvas) {
    TSketchLayout layout;
    position.Draw(canvas, PageRequest(page, formats), layout);
  };
  const QByteArray bytes = Render(format, QSize(page.Width, page.Height), draw);
  WriteFileAtomically(path,
                      std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

}  // namespace rxf::app

// Pictures of a drawing on a white page of a given size, as the bytes of an SVG, PNG or PDF
// file. Sizes are pixels; a PDF page is as many points wide and high, drawn as vectors. Each
// needs a QGuiApplication (see gui_application.h). A failing draw passes its error on.
#pragma once

#include <QByteArray>
#include <QSize>
#include <functional>

#include "model/canvas.h"

namespace rxf {

using TDrawFunction = std::function<void(TCanvas&)>;

QByteArray RenderSvg(QSize size, const TDrawFunction& draw);
QByteArray RenderPng(QSize size, const TDrawFunction& draw);
QByteArray RenderPdf(QSize size, const TDrawFunction& draw);

}  // namespace rxf

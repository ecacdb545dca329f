// Text measuring, fonts and the PDF writer need a QGuiApplication. A command-line program makes
// one for as long as it draws; it needs no display: without a chosen platform it draws offscreen.
#pragma once

#include <QGuiApplication>
#include <memory>

namespace rxf {

class TGuiApplicationScope {
 public:
  // Makes a QGuiApplication unless the process has one.
  TGuiApplicationScope();
  ~TGuiApplicationScope();
  TGuiApplicationScope(const TGuiApplicationScope&) = delete;
  TGuiApplicationScope& operator=(const TGuiApplicationScope&) = delete;

 private:
  int argc_ = 1;
  char name_[8] = "ramulex";
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<QGuiApplication> application_;
};

}  // namespace rxf

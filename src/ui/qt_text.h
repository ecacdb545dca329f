// The edge between the core's Windows-1251 texts and Qt's strings. Line breaks of messages
// ("\r\n") become the single "\n" that Qt's labels break on.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace rxf::ui {

QString ToQ(std::string_view cp1251);
std::string FromQ(const QString& text);

}  // namespace rxf::ui

/*
 * Converts texts between the core's Windows-1251 bytes and QString by way of UTF-8, turning "\r\n"
 * into "\n" on the way in.
 */
#include "ui/qt_text.h"

#include <QList>

#include "foundation/cp1251.h"

namespace rxf::ui {

QString ToQ(std::string_view cp1251) {
  QString text = QString::fromStdString(Cp1251ToUtf8(cp1251));
  text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  return text;
}

// Characters outside Windows-1251 cannot be stored by the core; each becomes "?".
std::string FromQ(const QString& text) {
  const std::string utf8 = text.toStdString();
  // When the whole text converts, it is done in one pass. Otherwise each code point is tried
  // alone, so only the ones that do not convert become "?".
  if (IsCp1251Representable(utf8))
    return Utf8ToCp1251(utf8);
  std::string result;
  for (const uint c : text.toUcs4()) {
    const char32_t codePoint = c;
    const std::string one = QString::fromUcs4(&codePoint, 1).toStdString();
    result += IsCp1251Representable(one) ? Utf8ToCp1251(one) : std::string("?");
  }
  return result;
}

}  // namespace rxf::ui

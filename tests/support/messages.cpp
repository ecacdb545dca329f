/*
 * Gathers the text a user would read, from a raised Error or from a RecordingUi's entries,
 * converting each from CP1251 to UTF-8.
 */
#include "support/messages.h"

#include "foundation/cp1251.h"
#include "foundation/error.h"

namespace rxf::test {

std::string ErrorText(const std::function<void()>& action) {
  try {
    action();
  } catch (const Error& error) {
    return Cp1251ToUtf8(error.what());
  }
  // Reached only when the action returned normally.
  return kNoError;
}

std::vector<std::string> Messages(const RecordingUi& ui) {
  std::vector<std::string> texts;
  for (const auto& entry : ui.Entries())
    texts.push_back(Cp1251ToUtf8(entry.text));
  return texts;
}

std::vector<std::string> Messages(const RecordingUi& ui, RecordingUi::Kind kind) {
  std::vector<std::string> texts;
  for (const auto& entry : ui.Entries())
    if (entry.kind == kind)
      texts.push_back(Cp1251ToUtf8(entry.text));
  return texts;
}

}  // namespace rxf::test

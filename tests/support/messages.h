// What the user would read, in UTF-8 for readable comparisons and failure output: the message of
// the Error an action raises, and the messages a RecordingUi was shown.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "foundation/recording_ui.h"

namespace rxf::test {

// What ErrorText gives for an action that raised nothing; no message of the system reads so.
inline constexpr const char* kNoError = "no error";

// The message of the Error the action raises, or kNoError. Other exceptions pass through.
std::string ErrorText(const std::function<void()>& action);

// The messages shown, in the order they came: all of them, or those of one kind.
std::vector<std::string> Messages(const RecordingUi& ui);
std::vector<std::string> Messages(const RecordingUi& ui, RecordingUi::Kind kind);

}  // namespace rxf::test

// Length formulas whose value no single can hold: the kit rows keep lengths as singles, so such a
// formula of the catalogue is an error that names it, not a length.
#include "model/length_formula.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "foundation/cp1251.h"
#include "foundation/error.h"
#include "model/construction.h"
#include "model/flugel.h"

namespace rxf {
namespace {

TEST(LengthFormula, AValueNoSingleHoldsIsAnErrorNamingTheFormula) {
  TrxfConstruction position;
  position.SetShape({.Width = 700, .Height = 1400}, 201);
  const std::string huge = "1" + std::string(39, '0');  // 1e39, beyond a single
  struct Case {
    const char* name;
    std::string formula;
    bool refused;
  } cases[] = {
      {"beyond a single", "FFB * " + huge, true},
      {"beyond a single, negative", "-FFB * " + huge, true},
      {"beyond a double",
       "FFB * " + huge + " * " + huge + " * " + huge + " * " + huge + " * " + huge + " * " + huge +
           " * " + huge + " * " + huge + " * " + huge,
       true},
      {"no number",
       "FFB * " + huge + " * " + huge + " * " + huge + " * " + huge + " * " + huge + " * " + huge +
           " * " + huge + " * " + huge + " * " + huge + " - FFB * " + huge + " * " + huge + " * " +
           huge + " * " + huge + " * " + huge + " * " + huge + " * " + huge + " * " + huge + " * " +
           huge,
       true},
      {"largest single", "340282346638528859811704183484516925440", false},
      {"a length", "FFB - 2 * 10", false},
  };
  for (const auto& c : cases) {
    try {
      const double length = EvaluateLengthFormula(*position.Flugel1, c.formula);
      EXPECT_FALSE(c.refused) << c.name << ": " << length;
      EXPECT_LE(std::abs(length), std::numeric_limits<float>::max()) << c.name;
    } catch (const Error& e) {
      EXPECT_TRUE(c.refused) << c.name << ": " << Cp1251ToUtf8(e.what());
      EXPECT_NE(std::string(e.what()).find(c.formula), std::string::npos) << c.name;
    }
  }
}

}  // namespace
}  // namespace rxf

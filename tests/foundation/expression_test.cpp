/*
 * Exercises the expression parser and evaluator. Expression::Parse turns text into a tree, and an
 * optional BindIdentifiers pass gives each name a slot number. Evaluate, EvaluateNumber or
 * EvaluateCondition then walk the tree, asking an ExprResolver subclass for identifier values and
 * call results. The test resolvers answer from a map and a few function names, and pass any other
 * name to the base class. Cases cover precedence, comparisons of numbers, text and missing values,
 * error positions, lazy call arguments and the nesting limit.
 */
#include "foundation/expression.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "foundation/cp1251.h"
#include "foundation/error.h"
#include "support/messages.h"

namespace rxf {
namespace {

// Identifiers from a table; FL(n) doubles its argument; anything else is unknown.
class TableResolver : public ExprResolver {
 public:
  std::map<std::string, ExprValue> values;

  // The slot is ignored here. A missing name yields a default ExprValue, which arithmetic treats
  // as zero: "Unknown + 1" gives 1.
  ExprValue Identifier(std::string_view name, int) const override {
    const auto found = values.find(std::string(name));
    return found == values.end() ? ExprValue{} : found->second;
  }
  // Other names go to the base Call, which raises for them, as NOSUCH(1) shows below.
  ExprValue Call(std::string_view name, std::span<const ExprValue> args) const override {
    if (name == "FL")
      return std::get<double>(args[0]) * 2;
    if (name == "SUM3")
      return std::get<double>(args[0]) + std::get<double>(args[1]) + std::get<double>(args[2]);
    return ExprResolver::Call(name, args);
  }
};

TableResolver Sash() {
  TableResolver resolver;
  // The key joins a Latin F to a Cyrillic letter converted by _w, so names are matched on their
  // code-page bytes.
  resolver.values[std::string("FН"_w)] = 1400.0;
  resolver.values["FB"] = 700.0;
  resolver.values["Color"] = std::string("9016");
  resolver.values["Empty"] = std::string();
  resolver.values["Null"] = ExprValue{};
  return resolver;
}

TEST(Expression, ArithmeticAndPrecedence) {
  struct Case {
    const char* text;
    double value;
  } cases[] = {
      {"1 + 2 * 3", 7},
      {"(1 + 2) * 3", 9},
      {"10 - 4 - 3", 3},
      {"-FB + 100", -600},
      {"- -5", 5},
      {"7 / 2", 3.5},
      {"7 div 2", 3},
      {"-7 mod 3", -1},
      {"2.5 * 2", 5},
      {"FL(FB - 50) / 10", 130},
      {"SUM3(1, 2, FL(3))", 9},
      {"Unknown + 1", 1},
      {".5 + 1", 1.5},
      {"FB > 600 and FB < 800", 1},
      {"not (FB = 700)", 0},
  };
  const TableResolver resolver = Sash();
  // "10 - 4 - 3" gives 3, so minus groups to the left. div truncates 7/2 to 3, and -7 mod 3 keeps
  // the dividend's sign, giving -1. FL(FB - 50) / 10 is 650*2/10 = 130. Comparisons and "and"
  // yield 1 or 0.
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(Expression::Parse(c.text).EvaluateNumber(resolver), c.value) << c.text;
  // 1400 - 2*700 = 0, with the Cyrillic name parsed from its code-page form.
  EXPECT_DOUBLE_EQ(Expression::Parse(Utf8ToCp1251("FН - 2*FB")).EvaluateNumber(resolver), 0);
}

TEST(Expression, FilterConditions) {
  struct Case {
    const char* text;
    bool matches;
  } cases[] = {
      {"Color = '9016'", true},
      {"Color = '9016 '", false},
      {"Color <> '9016'", false},
      {"Empty = ''", true},
      {"Null = ''", true},  // a column without text equals the empty literal
      {"Color = ''", false},
      {"Color > '9000' AND Color < '9100'", true},
      {"FB >= 700 and FB <= 700", true},
      {"FB >= 700.5 or Color = 'x'", false},
      {"Null <= 80", false},  // nothing is never within a range
      {"Null <> 80", true},
      {"Color = 9016", true},  // text that reads as a number compares by value
      {"Color = 'It''s'", false},
      {"(FB = 1 or FB = 700) and not Color = ''", true},
  };
  const TableResolver resolver = Sash();
  // Text compares exactly, a trailing blank included. A missing value equals '', fails a range
  // test and differs from 80. Text that reads as a number equals 9016, and 'It''s' holds one
  // quote.
  for (const auto& c : cases)
    EXPECT_EQ(Expression::Parse(c.text).EvaluateCondition(resolver), c.matches) << c.text;
}

TEST(Expression, TextLiteralsAndConcatenation) {
  const TableResolver resolver = Sash();
  // A + with a text operand joins the operands instead of adding them, and a doubled quote in a
  // literal stands for one quote.
  EXPECT_EQ(std::get<std::string>(Expression::Parse("'It''s' + ' ' + Color").Evaluate(resolver)),
            "It's 9016");
  EXPECT_EQ(std::get<std::string>(Expression::Parse("''''").Evaluate(resolver)), "'");
  // A number joined to text is written with a point: 2.5 becomes "2.5".
  EXPECT_EQ(std::get<std::string>(Expression::Parse("'n' + 2.5").Evaluate(resolver)), "n2.5");
}

TEST(Expression, MalformedTextNamesTheTextAndThePlace) {
  struct Case {
    const char* text;
    const char* message;
  } cases[] = {
      {"FB * (2 + 1", "Ошибка в выражении \"FB * (2 + 1\": ожидается \")\" (позиция 12)"},
      {"FB +", "Ошибка в выражении \"FB +\": ожидается значение (позиция 5)"},
      {"FB # 2", "Ошибка в выражении \"FB # 2\": лишний текст после выражения (позиция 4)"},
      {"'abc", "Ошибка в выражении \"'abc\": не закрыта строка в кавычках (позиция 5)"},
      {"F(1,2,3,4)",
       "Ошибка в выражении \"F(1,2,3,4)\": у функции больше трёх аргументов (позиция 9)"},
      {"", "Ошибка в выражении \"\": ожидается значение (позиция 1)"},
  };
  // Positions count from 1 in the raw text. An unclosed bracket or a dangling operator points one
  // past the end: 12 for the 11-character text, 5 for "FB +". "#" sits at 4, and the fourth
  // argument of F sits at 9.
  for (const auto& c : cases)
    EXPECT_EQ(test::ErrorText([&] { Expression::Parse(c.text); }), c.message) << c.text;
}

TEST(Expression, EvaluationErrors) {
  const TableResolver resolver = Sash();
  // FB is 700, so the divisor is zero.
  EXPECT_THROW(Expression::Parse("FB / (FB - 700)").Evaluate(resolver), Error);
  EXPECT_THROW(Expression::Parse("FB mod 0").Evaluate(resolver), Error);
  EXPECT_THROW(Expression::Parse("Color * 2 + 'x' * 1").Evaluate(resolver), Error);
  EXPECT_THROW(Expression::Parse("NOSUCH(1)").Evaluate(resolver), Error);
}

// A resolver taking lazy calls: TRY(a, b) gives a, or b when a fails; ONE() never needs its
// argument.
class LazyResolver : public TableResolver {
 public:
  // After TakeLazyCalls, calls reach CallLazily with unevaluated arguments as callables; TRY(1 /
  // 0, 7) giving 7 relies on this.
  LazyResolver() { TakeLazyCalls(); }
  mutable int evaluated = 0;

  ExprValue CallLazily(std::string_view name, std::span<const ExprArgument> args) const override {
    if (name == "TRY") {
      try {
        ++evaluated;
        // Calling an argument evaluates it now. An Error from the first argument makes TRY fall
        // back to the second.
        return args[0]();
      } catch (const Error&) {
        return args[1]();
      }
    }
    if (name == "ONE")
      return 1.0;
    // The base evaluates the arguments and passes them to Call, so FL(3) still gives 6.
    return ExprResolver::CallLazily(name, args);
  }
};

TEST(Expression, LazyCallsEvaluateArgumentsWhenAsked) {
  const LazyResolver resolver;
  const struct {
    const char* text;
    double value;
  } cases[] = {
      {"TRY(1 / 0, 7)", 7},
      {"TRY(2, 1 / 0)", 2},
      {"ONE(1 / 0) + 1", 2},
      {"FL(3)", 6},  // a call the resolver does not take itself gets its arguments evaluated
  };
  for (const auto& c : cases)
    EXPECT_EQ(Expression::Parse(c.text).EvaluateNumber(resolver), c.value) << c.text;
  // FL's argument is evaluated before the call, so the division error comes out wrapped with the
  // whole expression text.
  EXPECT_EQ(test::ErrorText([&] { Expression::Parse("FL(1 / 0)").Evaluate(resolver); }),
            "Ошибка вычисления выражения \"FL(1 / 0)\": деление на ноль");
}

TEST(Expression, KeywordsNeedWholeWords) {
  TableResolver resolver;
  // ORDER begins with OR and android contains "and", yet both read as identifiers: 5 + 2 = 7.
  resolver.values["ORDER"] = 5.0;
  resolver.values["android"] = 2.0;
  EXPECT_DOUBLE_EQ(Expression::Parse("ORDER + android").EvaluateNumber(resolver), 7);
}

TEST(Expression, BoundSlotsReachTheResolver) {
  struct SlotResolver : ExprResolver {
    ExprValue Identifier(std::string_view, int slot) const override { return slot * 10.0; }
  } resolver;
  Expression expression = Expression::Parse("A + B * 2");
  // A gets slot 1 and B gets slot 2. The resolver returns ten times the slot, so 10 + 20 * 2 = 50.
  expression.BindIdentifiers([](std::string_view name) { return name == "A" ? 1 : 2; });
  EXPECT_DOUBLE_EQ(expression.EvaluateNumber(resolver), 50);
}

// A catalogue text nested beyond the limit is refused before any walk over its tree could run out
// of stack; at the limit it still works.
TEST(Expression, NestingIsRefusedBeyondTheLimit) {
  const auto repeated = [](std::string_view part, int times) {
    std::string text;
    for (int i = 0; i < times; ++i)
      text += part;
    return text;
  };
  const auto brackets = [&](int levels) {
    return repeated("(", levels) + "1" + repeated(")", levels);
  };
  const auto calls = [&](int levels) {
    return repeated("FL(", levels) + "1" + repeated(")", levels);
  };
  const auto chain = [&](int operators) { return repeated("1 + ", operators) + "1"; };
  struct Case {
    const char* name;
    std::string text;
    bool refused;
  } cases[] = {
      {"brackets at the limit", brackets(kMaxExprDepth), false},
      {"brackets beyond the limit", brackets(kMaxExprDepth + 1), true},
      {"calls at the limit", calls(kMaxExprDepth - 1), false},
      {"calls beyond the limit", calls(kMaxExprDepth), true},
      {"a chain of operators at the limit", chain(kMaxExprDepth - 1), false},
      {"a chain of operators beyond the limit", chain(kMaxExprDepth), true},
      {"signs at the limit", repeated("-", kMaxExprDepth - 1) + "1", false},
      {"signs beyond the limit", repeated("-+", kMaxExprDepth) + "1", true},
      {"negations at the limit", repeated("not ", kMaxExprDepth - 1) + "1", false},
      {"negations beyond the limit", repeated("not ", kMaxExprDepth) + "1", true},
      {"a hundred thousand brackets", brackets(100000), true},
      {"a hundred thousand operators", chain(100000), true},
      {"a hundred thousand signs", repeated("-", 100000) + "1", true},
  };
  const TableResolver resolver = Sash();
  // Calls are refused one level sooner than brackets. Each of n chained operators adds a level.
  // "-+" repeated kMaxExprDepth times gives twice that many signs.
  for (const auto& c : cases) {
    try {
      Expression expression = Expression::Parse(c.text);
      // Binding every name to slot 0 makes the binding walk also run over the deep tree before
      // evaluation.
      expression.BindIdentifiers([](std::string_view) { return 0; });
      expression.Evaluate(resolver);
      EXPECT_FALSE(c.refused) << c.name;
    } catch (const Error& e) {
      EXPECT_TRUE(c.refused) << c.name << ": " << e.what();
      // The phrase is converted with _w before the search, so the message must come in the code
      // page.
      EXPECT_NE(std::string(e.what()).find("вложено слишком глубоко"_w), std::string::npos)
          << c.name;
    }
  }
}

}  // namespace
}  // namespace rxf

/*
 * Turns an expression text into a tree of ExprNode and evaluates that tree against a caller's
 * ExprResolver. Parser is a recursive-descent parser with one method per precedence level, from OR
 * down to primaries. It caps depth in two ways: Nesting counts the brackets, calls and unary
 * operators still open, and Adopt caps the depth stored in each node. Evaluator walks the finished
 * tree recursively, converting values to numbers or conditions as each operator needs them and
 * passing identifiers and calls to the resolver. CompareValues and OrderHolds hold the comparison
 * rules shared by the evaluator and by outside callers.
 */
#include "foundation/expression.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include "foundation/cp1251.h"
#include "foundation/error.h"
#include "foundation/format.h"

namespace rxf {

namespace {

using Kind = ExprNode::Kind;
using Op = ExprNode::Op;

// Bytes 0xC0 and above, plus 0xA8 and 0xB8, are the Windows-1251 Cyrillic letters, so names such
// as FН are read as identifiers.
bool IsIdentifierStart(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || byte >= 0xC0 ||
         byte == 0xA8 || byte == 0xB8;
}

bool IsIdentifierChar(char c) {
  return IsIdentifierStart(c) || (c >= '0' && c <= '9');
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

std::unique_ptr<ExprNode> MakeNode(Kind kind) {
  auto node = std::make_unique<ExprNode>();
  node->kind = kind;
  return node;
}

constexpr std::string_view kTooDeep = "выражение вложено слишком глубоко"_w;

// Recursive descent over the text; positions in messages count from 1.
class Parser {
 public:
  explicit Parser(std::string_view text) : text_(text) {}

  // Parses from OR, the loosest level, then requires that only blanks remain. For "1 2", ParseOr
  // stops after 1, and the leftover 2 fails at position 3.
  std::unique_ptr<ExprNode> ParseWhole() {
    auto root = ParseOr();
    SkipBlanks();
    if (pos_ < text_.size())
      Fail("лишний текст после выражения"_w);
    return root;
  }

 private:
  // One level of nesting (a bracket, an argument list, a unary operator) for as long as the
  // parser is inside it.
  class Nesting {
   public:
    // Counts the levels still open, so deep input fails before recursion goes any further. With
    // 201 opening brackets, the 201st fails here instead of exhausting the stack.
    explicit Nesting(Parser& parser) : parser_(parser) {
      if (++parser_.nesting_ > kMaxExprDepth)
        parser_.Fail(kTooDeep);
    }
    Nesting(const Nesting&) = delete;
    Nesting& operator=(const Nesting&) = delete;
    // Undoes the count as each level returns, so sibling brackets such as (a)+(b) never add up.
    ~Nesting() { --parser_.nesting_; }

   private:
    Parser& parser_;
  };

  // Depth is the longest path below the node. A chain such as 1+1+1… never reaches Nesting,
  // because binary operators loop rather than recurse. Its left spine still fails here once it
  // passes kMaxExprDepth levels, which is at the 200th operator.
  void Adopt(ExprNode& node, std::unique_ptr<ExprNode> child) {
    node.depth = std::max(node.depth, child->depth + 1);
    if (node.depth > kMaxExprDepth)
      Fail(kTooDeep);
    node.children.push_back(std::move(child));
  }

  std::unique_ptr<ExprNode> MakeBinary(Op op, std::unique_ptr<ExprNode> left,
                                       std::unique_ptr<ExprNode> right) {
    auto node = MakeNode(Kind::Binary);
    node->op = op;
    Adopt(*node, std::move(left));
    Adopt(*node, std::move(right));
    return node;
  }

  // Precedence runs from loosest to tightest: OR, AND, NOT, comparisons, + and -, then * / DIV
  // MOD. Each loop builds a left-associative chain, so a OR b OR c becomes (a OR b) OR c.
  std::unique_ptr<ExprNode> ParseOr() {
    auto left = ParseAnd();
    while (AcceptKeyword("OR"))
      left = MakeBinary(Op::Or, std::move(left), ParseAnd());
    return left;
  }

  std::unique_ptr<ExprNode> ParseAnd() {
    auto left = ParseNot();
    while (AcceptKeyword("AND"))
      left = MakeBinary(Op::And, std::move(left), ParseNot());
    return left;
  }

  // NOT recurses into itself, so NOT NOT x nests. Its operand is a whole comparison, so NOT a = b
  // means NOT (a = b).
  std::unique_ptr<ExprNode> ParseNot() {
    if (!AcceptKeyword("NOT"))
      return ParseComparison();
    const Nesting nested(*this);
    auto node = MakeNode(Kind::Not);
    Adopt(*node, ParseNot());
    return node;
  }

  // Takes at most one comparison. In a = b = c, it parses a = b and leaves = c for ParseWhole to
  // refuse as extra text.
  std::unique_ptr<ExprNode> ParseComparison() {
    auto left = ParseAdditive();
    // Two-character operators are tried first, so that <= is not read as < followed by =.
    static constexpr std::pair<std::string_view, Op> kOperators[] = {{"<>", Op::Ne}, {"<=", Op::Le},
                                                                     {">=", Op::Ge}, {"=", Op::Eq},
                                                                     {"<", Op::Lt},  {">", Op::Gt}};
    SkipBlanks();
    for (const auto& [symbol, op] : kOperators) {
      if (text_.substr(pos_).starts_with(symbol)) {
        pos_ += symbol.size();
        return MakeBinary(op, std::move(left), ParseAdditive());
      }
    }
    return left;
  }

  std::unique_ptr<ExprNode> ParseAdditive() {
    auto left = ParseMultiplicative();
    for (;;) {
      if (AcceptSymbol('+'))
        left = MakeBinary(Op::Add, std::move(left), ParseMultiplicative());
      else if (AcceptSymbol('-'))
        left = MakeBinary(Op::Sub, std::move(left), ParseMultiplicative());
      else
        return left;
    }
  }

  std::unique_ptr<ExprNode> ParseMultiplicative() {
    auto left = ParseUnary();
    for (;;) {
      if (AcceptSymbol('*'))
        left = MakeBinary(Op::Mul, std::move(left), ParseUnary());
      else if (AcceptSymbol('/'))
        left = MakeBinary(Op::Div, std::move(left), ParseUnary());
      else if (AcceptKeyword("DIV"))
        left = MakeBinary(Op::IntDiv, std::move(left), ParseUnary());
      else if (AcceptKeyword("MOD"))
        left = MakeBinary(Op::Mod, std::move(left), ParseUnary());
      else
        return left;
    }
  }

  // Unary minus binds tighter than * and /, so -2*3 is (-2)*3. Unary plus only removes itself and
  // makes no node, but it still counts toward nesting.
  std::unique_ptr<ExprNode> ParseUnary() {
    if (AcceptSymbol('-')) {
      const Nesting nested(*this);
      auto node = MakeNode(Kind::Negate);
      Adopt(*node, ParseUnary());
      return node;
    }
    if (AcceptSymbol('+')) {
      const Nesting nested(*this);
      return ParseUnary();
    }
    return ParsePrimary();
  }

  // A '.' starts a number only when a digit follows it. So .5 is a number, while a lone '.' is
  // refused as an invalid character.
  std::unique_ptr<ExprNode> ParsePrimary() {
    SkipBlanks();
    if (pos_ >= text_.size())
      Fail("ожидается значение"_w);
    const char c = text_[pos_];
    if (c == '(') {
      const Nesting nested(*this);
      ++pos_;
      auto inner = ParseOr();
      Expect(')');
      return inner;
    }
    if (c == '\'')
      return ParseText();
    if (IsDigit(c) || (c == '.' && pos_ + 1 < text_.size() && IsDigit(text_[pos_ + 1])))
      return ParseNumber();
    if (IsIdentifierStart(c))
      return ParseIdentifierOrCall();
    Fail(Format("недопустимый символ \"%s\""_w, std::string(1, c)));
  }

  // Two quotes in a row stand for one quote, so 'it''s' yields it's. Bytes are kept as they are,
  // and there are no other escapes.
  std::unique_ptr<ExprNode> ParseText() {
    auto node = MakeNode(Kind::Text);
    for (++pos_;; ++pos_) {
      if (pos_ >= text_.size())
        Fail("не закрыта строка в кавычках"_w);
      if (text_[pos_] == '\'') {
        if (pos_ + 1 < text_.size() && text_[pos_ + 1] == '\'') {
          node->text += '\'';
          ++pos_;
          continue;
        }
        ++pos_;
        return node;
      }
      node->text += text_[pos_];
    }
  }

  // Reads digits with at most one point, so 3. reads as 3. A second point is left unread, so 1.2.3
  // fails as extra text after 1.2.
  std::unique_ptr<ExprNode> ParseNumber() {
    const std::size_t start = pos_;
    while (pos_ < text_.size() && IsDigit(text_[pos_]))
      ++pos_;
    if (pos_ < text_.size() && text_[pos_] == '.') {
      ++pos_;
      while (pos_ < text_.size() && IsDigit(text_[pos_]))
        ++pos_;
    }
    auto node = MakeNode(Kind::Number);
    std::from_chars(text_.data() + start, text_.data() + pos_, node->number);
    return node;
  }

  // A name followed by ( is a call; otherwise it is an identifier, resolved at evaluation time. A
  // call needs at least one argument: in f(), ParseOr meets ) where a value is expected and fails.
  std::unique_ptr<ExprNode> ParseIdentifierOrCall() {
    const std::size_t start = pos_;
    while (pos_ < text_.size() && IsIdentifierChar(text_[pos_]))
      ++pos_;
    std::string name(text_.substr(start, pos_ - start));
    if (!AcceptSymbol('(')) {
      auto node = MakeNode(Kind::Identifier);
      node->text = std::move(name);
      return node;
    }
    const Nesting nested(*this);
    auto node = MakeNode(Kind::Call);
    node->text = std::move(name);
    do {
      // The check comes before each argument, so three arguments are accepted and a fourth fails
      // before it is parsed.
      if (node->children.size() == 3)
        Fail("у функции больше трёх аргументов"_w);
      Adopt(*node, ParseOr());
    } while (AcceptSymbol(','));
    Expect(')');
    return node;
  }

  void SkipBlanks() {
    // Every byte up to and including a blank counts as whitespace, control characters included.
    while (pos_ < text_.size() && static_cast<unsigned char>(text_[pos_]) <= ' ')
      ++pos_;
  }

  bool AcceptSymbol(char symbol) {
    SkipBlanks();
    if (pos_ < text_.size() && text_[pos_] == symbol) {
      ++pos_;
      return true;
    }
    return false;
  }

  // A keyword is a whole word in any letter case.
  bool AcceptKeyword(std::string_view keyword) {
    SkipBlanks();
    const std::size_t end = pos_ + keyword.size();
    // The last test stops ORDER from matching OR. For "ORDER", end points at 'D', an identifier
    // character, so no keyword is taken and ORDER stays a name.
    if (end > text_.size() || !AnsiSameText(text_.substr(pos_, keyword.size()), keyword) ||
        (end < text_.size() && IsIdentifierChar(text_[end])))
      return false;
    pos_ = end;
    return true;
  }

  void Expect(char symbol) {
    if (!AcceptSymbol(symbol))
      Fail(Format("ожидается \"%s\""_w, std::string(1, symbol)));
  }

  [[noreturn]] void Fail(std::string_view reason) const {
    throw Error(Format("Ошибка в выражении \"%s\": %s (позиция %d)"_w, std::string(text_),
                       std::string(reason), pos_ + 1));
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  int nesting_ = 0;
};

// Only text that is wholly a number converts. "12" gives 12, while "12a", " 12" and the empty text
// give nullopt.
std::optional<double> TextAsNumber(std::string_view text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size())
    return std::nullopt;
  return value;
}

// Numbers print as they would in a formula: "." and no needless zeros.
std::string NumberAsText(double value) {
  // to_chars without a format gives the shortest text that reads back to the same double, so 0.1
  // prints as 0.1 and 2.0 as 2.
  char buffer[32];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, end);
}

// Nothing prints as empty text. This is what makes nothing equal to '' in CompareValues.
std::string ValueAsText(const ExprValue& value) {
  if (const auto* text = std::get_if<std::string>(&value))
    return *text;
  if (const auto* number = std::get_if<double>(&value))
    return NumberAsText(*number);
  return {};
}

// Keeps the expression only for its text in failure messages, and the resolver for identifiers and
// calls. Both are held by reference, so an Evaluator must not outlive either.
class Evaluator {
 public:
  Evaluator(const Expression& expression, const ExprResolver& resolver)
      : expression_(expression), resolver_(resolver) {}

  // Recursion depth follows the tree depth, which the parser has capped.
  ExprValue Eval(const ExprNode& node) const {
    switch (node.kind) {
      case Kind::Number:
        return node.number;
      case Kind::Text:
        return node.text;
      case Kind::Identifier:
        return resolver_.Identifier(node.text, node.slot);
      case Kind::Call:
        return EvalCall(node);
      case Kind::Negate:
        // Goes through Number, so '5' negates to -5, nothing becomes -0, and non-numeric text
        // raises.
        return -Number(Eval(*node.children[0]));
      case Kind::Not:
        // NOT, comparisons, AND and OR all yield the numbers 1.0 and 0.0; there is no separate
        // boolean value.
        return Condition(Eval(*node.children[0])) ? 0.0 : 1.0;
      case Kind::Binary:
        return EvalBinary(node);
    }
    return {};
  }

  // Conversion for arithmetic: a number stays as it is, nothing becomes 0, and text converts only
  // when TextAsNumber reads all of it; 'abc' raises.
  double Number(const ExprValue& value) const {
    if (const auto* number = std::get_if<double>(&value))
      return *number;
    if (std::holds_alternative<std::monostate>(value))
      return 0;
    const auto& text = std::get<std::string>(value);
    if (const auto number = TextAsNumber(text))
      return *number;
    Fail(Format("\"%s\" не является числом"_w, text));
  }

  // Static because it needs neither the expression nor the resolver, so EvaluateCondition can call
  // it on a finished value.
  static bool Condition(const ExprValue& value) {
    if (const auto* number = std::get_if<double>(&value))
      return *number != 0;
    if (const auto* text = std::get_if<std::string>(&value))
      return !text->empty();
    return false;
  }

  [[noreturn]] void Fail(std::string_view reason) const {
    throw Error(Format("Ошибка вычисления выражения \"%s\": %s"_w, expression_.Text(),
                       std::string(reason)));
  }

 private:
  // With lazy calls, each argument becomes a closure over this evaluator and one child node. The
  // closures stay valid only while CallLazily runs.
  ExprValue EvalCall(const ExprNode& node) const {
    if (resolver_.TakesLazyCalls()) {
      std::vector<ExprArgument> lazy;
      lazy.reserve(node.children.size());
      for (const auto& child : node.children)
        lazy.emplace_back([this, &child] { return Eval(*child); });
      return resolver_.CallLazily(node.text, lazy);
    }
    std::vector<ExprValue> args;
    args.reserve(node.children.size());
    for (const auto& child : node.children)
      args.push_back(Eval(*child));
    return resolver_.Call(node.text, args);
  }

  ExprValue EvalBinary(const ExprNode& node) const {
    const ExprNode& left = *node.children[0];
    const ExprNode& right = *node.children[1];
    switch (node.op) {
      case Op::Or:
        // The built-in || and && skip the right operand once the left one decides. In x = 0 OR 1/x
        // > 2, the division is not evaluated when x is 0.
        return Condition(Eval(left)) || Condition(Eval(right)) ? 1.0 : 0.0;
      case Op::And:
        return Condition(Eval(left)) && Condition(Eval(right)) ? 1.0 : 0.0;
      case Op::Eq:
      case Op::Ne:
      case Op::Lt:
      case Op::Le:
      case Op::Gt:
      case Op::Ge:
        // Both sides are evaluated, left first, before they are compared.
        return CompareHolds(node.op, Eval(left), Eval(right)) ? 1.0 : 0.0;
      default:
        return Arithmetic(node.op, Eval(left), Eval(right));
    }
  }

  // + joins as text when either side is text: 'A' + 1 gives A1, and '2' + 3 gives 23. Nothing
  // joins as empty text. Otherwise both sides become numbers.
  ExprValue Arithmetic(Op op, const ExprValue& a, const ExprValue& b) const {
    if (op == Op::Add &&
        (std::holds_alternative<std::string>(a) || std::holds_alternative<std::string>(b)))
      return ValueAsText(a) + ValueAsText(b);
    const double x = Number(a);
    const double y = Number(b);
    switch (op) {
      case Op::Add:
        return x + y;
      case Op::Sub:
        return x - y;
      case Op::Mul:
        return x * y;
      default:
        break;
    }
    // Division, DIV and MOD share this zero check.
    if (y == 0)
      Fail("деление на ноль"_w);
    if (op == Op::Div)
      return x / y;
    // DIV truncates toward zero, and MOD keeps the sign of the dividend. -7 DIV 2 is -3 and -7 MOD
    // 2 is -1; fractions work too, so 7.5 MOD 2 is 1.5.
    const double whole = std::trunc(x / y);
    return op == Op::IntDiv ? whole : x - whole * y;
  }

  const Expression& expression_;
  const ExprResolver& resolver_;
};

}  // namespace

ExprValue ExprResolver::Call(std::string_view name, std::span<const ExprValue>) const {
  throw Error(Format("Неизвестная функция \"%s\""_w, std::string(name)));
}

// Evaluates every argument in order before calling. A derived resolver that takes lazy calls but
// does not override this behaves as if it took none.
ExprValue ExprResolver::CallLazily(std::string_view name,
                                   std::span<const ExprArgument> args) const {
  std::vector<ExprValue> values;
  values.reserve(args.size());
  for (const auto& arg : args)
    values.push_back(arg());
  return Call(name, values);
}

// The stored text is a copy. The Parser's view of the caller's text is used only during this call.
Expression Expression::Parse(std::string_view text) {
  return Expression(std::string(text), Parser(text).ParseWhole());
}

ExprValue Expression::Evaluate(const ExprResolver& resolver) const {
  return Evaluator(*this, resolver).Eval(*root_);
}

// Converts once, at the end, so an expression whose value is '12' returns 12.
double Expression::EvaluateNumber(const ExprResolver& resolver) const {
  const Evaluator evaluator(*this, resolver);
  return evaluator.Number(evaluator.Eval(*root_));
}

bool Expression::EvaluateCondition(const ExprResolver& resolver) const {
  return Evaluator::Condition(Evaluate(resolver));
}

// The rules in order: two numbers compare by value. A number against text that reads wholly as a
// number also compares by value, so 10 against '9.5' gives 1. A number against nothing or other
// text gives nullopt. Anything else compares as text, with nothing printed as empty.
std::optional<int> CompareValues(const ExprValue& a, const ExprValue& b) {
  const auto* x = std::get_if<double>(&a);
  const auto* y = std::get_if<double>(&b);
  if (x && y)
    return *x < *y ? -1 : (*x > *y ? 1 : 0);
  if (x || y) {
    // A number against text that reads as a number compares by value; against nothing, never.
    const ExprValue& other = x ? b : a;
    const auto* text = std::get_if<std::string>(&other);
    const auto converted = text ? TextAsNumber(*text) : std::nullopt;
    if (!converted)
      return std::nullopt;
    // Recursing with the converted double makes both sides numbers, so the first branch answers in
    // one more step.
    return x ? CompareValues(a, *converted) : CompareValues(*converted, b);
  }
  const std::string left = ValueAsText(a);
  const std::string right = ValueAsText(b);
  return left.compare(right) < 0 ? -1 : (left == right ? 0 : 1);
}

bool CompareHolds(ExprNode::Op op, const ExprValue& a, const ExprValue& b) {
  return OrderHolds(op, CompareValues(a, b));
}

// An unordered pair holds only for <>. So nothing = 5 is false, nothing <> 5 is true, and every
// ordering comparison is false.
bool OrderHolds(ExprNode::Op op, std::optional<int> order) {
  if (!order)
    return op == Op::Ne;
  switch (op) {
    case Op::Eq:
      return *order == 0;
    case Op::Ne:
      return *order != 0;
    case Op::Lt:
      return *order < 0;
    case Op::Le:
      return *order <= 0;
    case Op::Gt:
      return *order > 0;
    default:
      return *order >= 0;
  }
}

}  // namespace rxf

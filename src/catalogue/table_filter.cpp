/*
 * Compiles a filter text against one memory table. Parsing comes first, then each identifier is
 * bound to its column slot, with Error naming filter and column for an unknown name. The
 * constructor then works out candidate rows from indexed equalities. Matches evaluates the
 * expression for one row through RowResolver, which reads the bound slot.
 */
#include "catalogue/table_filter.h"

#include "foundation/cp1251.h"
#include "foundation/error.h"
#include "foundation/format.h"

namespace rxf {

namespace {

class RowResolver : public ExprResolver {
 public:
  RowResolver(const MemoryTable& table, RowIndex row) : table_(table), row_(row) {}

  // The name is not needed: BindIdentifiers already gave every identifier its slot.
  ExprValue Identifier(std::string_view, int slot) const override {
    return table_.Value(row_, slot);
  }

 private:
  const MemoryTable& table_;
  RowIndex row_;
};

bool IsLiteral(const ExprNode& node) {
  return node.kind == ExprNode::Kind::Number || node.kind == ExprNode::Kind::Text;
}

ExprValue LiteralValue(const ExprNode& node) {
  if (node.kind == ExprNode::Kind::Number)
    return node.number;
  return node.text;
}

}  // namespace

TableFilter::TableFilter(const MemoryTable& table, std::string_view text)
    : table_(&table), expression_(Expression::Parse(text)) {
  expression_.BindIdentifiers([&table, text](std::string_view name) {
    const auto column = table.FindColumn(name);
    if (!column)
      throw Error(
          Format("Ошибка в фильтре \"%s\": %s"_w, text, MissingColumnMessage(table.Name(), name)));
    return *column;
  });
  // Computed once, so views can narrow every scan with this filter to the index's rows.
  candidates_ = PinnedRows(expression_.Root());
}

bool TableFilter::Matches(RowIndex row) const {
  return expression_.EvaluateCondition(RowResolver(*table_, row));
}

// Follows the "and" chain; of several pinned equalities the one with the fewest rows wins.
std::optional<std::span<const RowIndex>> TableFilter::PinnedRows(const ExprNode& node) const {
  // An "and" narrows by either side because a row it admits satisfies both, and ties keep the
  // left. Every other operator gives nullopt because it can admit rows outside any one index span.
  if (node.kind != ExprNode::Kind::Binary)
    return std::nullopt;
  if (node.op == ExprNode::Op::And) {
    const auto left = PinnedRows(*node.children[0]);
    const auto right = PinnedRows(*node.children[1]);
    if (left && right)
      return left->size() <= right->size() ? left : right;
    return left ? left : right;
  }
  if (node.op != ExprNode::Op::Eq)
    return std::nullopt;
  const ExprNode* column = node.children[0].get();
  const ExprNode* literal = node.children[1].get();
  // The identifier may stand on either side, so "5 = Code" pins like "Code = 5"; two identifiers,
  // or an expression, pin nothing.
  if (column->kind != ExprNode::Kind::Identifier)
    std::swap(column, literal);
  if (column->kind != ExprNode::Kind::Identifier || !IsLiteral(*literal))
    return std::nullopt;
  const KeyIndex* index = table_->IndexOn(column->slot);
  if (!index)
    return std::nullopt;
  return index->Find(table_->ColumnAt(column->slot), LiteralValue(*literal));
}

// Wraps the text in single quotes and doubles each quote inside, so it's becomes 'it''s'.
std::string QuotedText(std::string_view value) {
  std::string quoted = "'";
  for (const char c : value) {
    quoted += c;
    if (c == '\'')
      quoted += '\'';
  }
  quoted += '\'';
  return quoted;
}

}  // namespace rxf

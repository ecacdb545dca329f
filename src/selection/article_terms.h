// The article filter of a query in the form the calculation evaluates it: the comparisons that
// BuildArticleFilters writes as text, each with its column, its operator and its literal as the
// text writes it, so that they admit exactly the rows the text admits. Writing a filter text and
// reading it back for every item costs more than the rest of the item's calculation; the text is
// written only where a message or a trace shows it.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "catalogue/table_view.h"
#include "foundation/expression.h"
#include "selection/article_query.h"

namespace rxf {

struct TArticleTerm {
  TArticleTerm(int column, ExprNode::Op op, ExprValue value)
      : Column(column), Op(op), Value(std::move(value)) {}

  int Column;  // of FrnArt
  ExprNode::Op Op;
  ExprValue Value;
};

struct TArticleTerms {
  std::string Item;  // "ID = 'item'": the rows tested
  std::vector<TArticleTerm> AllOf;
  std::vector<TArticleTerm> AnyOf;  // when not empty, one of them must hold too
  double PrimaryMeasure = 0;        // as TArticleFilters has it
};

// The terms of the query's filter without its colour clause; nullopt when a number of the filter
// would not be written as a plain decimal, so that only the text can tell what it admits. Raises
// as BuildArticleFilters does.
std::optional<TArticleTerms> BuildArticleTerms(const TArticleQuery& query, const TItemFlags& flags);

// The rows of the articles the terms admit, in walk order; with a colour, only those whose Color
// equals it ("Color = 'x'" of the filter).
std::vector<RowIndex> MatchArticles(const TableView& articles, const TArticleTerms& terms,
                                    const std::string* color);

}  // namespace rxf

/*
 * Builds and keeps the property rows of the fittings dialog. QueryKitProperties joins the FrnProp
 * rules whose PropKey is among the kinds' keys with their SysProp values. AddRows folds
 * consecutive query rows of one tens group into a TPropertyRow holding the value list and a chosen
 * value. Build replaces every row, while RebuildKind and ClearKind replace or drop one kind's
 * rows. Restore applies saved "kind=ID" lines, Collect turns chosen values back into such lines,
 * and Choose sets a value picked in the dialog. Restore only finds rows that Build or RebuildKind
 * have already added.
 */
#include "selection/property_sections.h"

#include <algorithm>

#include "catalogue/comp_lookups.h"
#include "foundation/format.h"
#include "foundation/text.h"

namespace rxf {

namespace {

std::int32_t GroupOf(std::int32_t id) {
  // Truncates to the tens: ID 1237 gives group 1230.
  return id / 10 * 10;
}

// The highest kind whose key is the row's key.
int KindOfKey(const TPerKind& keys, std::int32_t propKey) {
  // Scanning from the highest kind down means that, when two kinds share a key, the rows go to the
  // later kind. A key found in no slot falls back to kind 0.
  for (int kind = kKitKindCount - 1; kind >= 0; --kind)
    if (keys[kind] == propKey)
      return kind;
  return 0;
}

// "k=ID" read as kind and identifier; false for another form.
bool ParsePropertyLine(const std::string& line, int& kind, std::int32_t& id) {
  // Accepts only a single digit 0 to 6, then '=', then at least one character. "3=1234" gives kind
  // 3 and id 1234. "3=x" gives id 0, and "10=5" is rejected because its second character is not
  // '='.
  if (line.size() < 3 || line[1] != '=' || line[0] < '0' || line[0] > '6')
    return false;
  kind = line[0] - '0';
  id = StrToIntOrZero(std::string_view(line).substr(2));
  return true;
}

}  // namespace

std::vector<TPropertyQueryRow> QueryKitProperties(const TDM& dm, const TPerKind& keys) {
  const MemoryTable& rules = dm.T_FrnProp().Table();
  const TableView& values = dm.T_SysProp();
  const int ruleId = SchemaColumn(CatalogueTable::FrnProp, "ID");
  const int ruleKey = SchemaColumn(CatalogueTable::FrnProp, "PropKey");
  const int ruleDefault = SchemaColumn(CatalogueTable::FrnProp, "Default");
  const int valueId = SchemaColumn(CatalogueTable::SysProp, "ID");
  const int groupName = SchemaColumn(CatalogueTable::SysProp, "GroupName");
  const int valueName = SchemaColumn(CatalogueTable::SysProp, "ValueName");
  std::vector<TPropertyQueryRow> result;
  // Each FrnProp rule whose key is wanted adds one query row per SysProp row with the rule's ID,
  // and a rule with no such rows adds nothing. Default holds only when the column is exactly 1.
  for (const RowIndex rule : dm.T_FrnProp().Rows()) {
    const auto key = static_cast<std::int32_t>(rules.Integer(rule, ruleKey));
    if (std::find(keys.begin(), keys.end(), key) == keys.end())
      continue;
    const auto id = static_cast<std::int32_t>(rules.Integer(rule, ruleId));
    for (const RowIndex value : values.RowsWhere(valueId, static_cast<double>(id)))
      result.push_back({id, std::string(values.Table().Text(value, groupName)),
                        std::string(values.Table().Text(value, valueName)),
                        rules.Integer(rule, ruleDefault) == 1, key});
  }
  return result;
}

TPerKind KitPropKeys(const TDM& dm, const TKitChoice& choice) {
  // Zero-initialised, so kinds without a kit and kits missing from FrnComp keep key 0.
  TPerKind keys{};
  for (int kind = 0; kind < kKitKindCount; ++kind) {
    const std::string& kitId = KitIdOf(choice, kind);
    if (kitId.empty())
      continue;
    if (const auto kit = FindComp(dm, kitId))
      keys[kind] = static_cast<std::int32_t>(kit->Integer("PropKey"));
  }
  return keys;
}

template <typename KindOf>
void TPropertySections::AddRows(const std::vector<TPropertyQueryRow>& query, KindOf kindOf) {
  std::vector<TPropertyRow> added;
  std::int32_t previousGroup = -1;
  for (const TPropertyQueryRow& row : query) {
    const std::int32_t group = GroupOf(row.ID);
    // Only consecutive rows of one group merge. IDs 1231, 1232, 1240, 1233 give three rows: 1230
    // with two values, 1240, then 1230 again with one value.
    if (added.empty() || group != previousGroup)
      added.push_back({kindOf(row), group, row.GroupName, {}, {}});
    previousGroup = group;
    TPropertyRow& current = added.back();
    current.Values.push_back({row.ID, row.ValueName});
    // A default value always takes the choice, so the last default of a group wins. Otherwise the
    // first value is taken only while the choice is empty. For A, B (default), C the choice goes
    // A, then B, and stays B.
    if (row.Default || current.Value.empty())
      current.Value = row.Default ? row.ValueName : current.Values.front().Name;
  }
  rows_.insert(rows_.end(), added.begin(), added.end());
  // The stable sort puts the new rows among the kinds in order while keeping each kind's rows in
  // query order.
  std::stable_sort(rows_.begin(), rows_.end(),
                   [](const TPropertyRow& a, const TPropertyRow& b) { return a.Kind < b.Kind; });
}

void TPropertySections::Build(const TDM& dm, const TPerKind& keys) {
  rows_.clear();
  AddRows(QueryKitProperties(dm, keys),
          [&](const TPropertyQueryRow& row) { return KindOfKey(keys, row.PropKey); });
}

void TPropertySections::RebuildKind(const TDM& dm, int kind, std::int32_t key) {
  ClearKind(kind);
  TPerKind keys{};
  // Slot 0 holds the key only so that the query keeps its rules. The kind comes from the lambda,
  // not from KindOfKey.
  keys[0] = key;
  AddRows(QueryKitProperties(dm, keys), [kind](const TPropertyQueryRow&) { return kind; });
}

void TPropertySections::ClearKind(int kind) {
  std::erase_if(rows_, [kind](const TPropertyRow& row) { return row.Kind == kind; });
}

void TPropertySections::Restore(std::span<const std::string> properties) {
  for (const std::string& line : properties) {
    int kind = 0;
    std::int32_t id = 0;
    if (!ParsePropertyLine(line, kind, id))
      continue;
    // Only the first row of that kind and tens group is searched. An ID that none of its values
    // carry leaves the choice unchanged.
    const auto row = std::find_if(rows_.begin(), rows_.end(), [&](const TPropertyRow& r) {
      return r.Kind == kind && r.Group == GroupOf(id);
    });
    if (row == rows_.end())
      continue;
    for (const TPropertyValue& value : row->Values)
      if (value.ID == id)
        row->Value = value.Name;
  }
}

std::vector<std::string> TPropertySections::Collect(const TDM& dm) const {
  std::vector<std::string> properties;
  const TableView& values = dm.T_SysProp();
  const int valueId = SchemaColumn(CatalogueTable::SysProp, "ID");
  for (const TPropertyRow& row : rows_) {
    if (row.Value.empty())
      continue;
    // Row group 1230 looks at IDs 1230 to 2229 with the same ValueName. The smallest ID among them
    // is written, and it may lie outside the row's own tens.
    const std::vector<RowIndex> found =
        values.Query(Format("(ID >=%d and ID < %d and ValueName=", row.Group, row.Group + 1000) +
                     QuotedText(row.Value) + ")");
    // A value name with no SysProp row in that range writes no line for the row.
    if (found.empty())
      continue;
    std::int64_t first = values.Table().Integer(found.front(), valueId);
    for (const RowIndex value : found)
      first = std::min(first, values.Table().Integer(value, valueId));
    properties.push_back(Format("%d=%d", row.Kind, first));
  }
  return properties;
}

bool TPropertySections::Choose(std::size_t row, const std::string& valueName) {
  // at() throws std::out_of_range for a row index past the end.
  TPropertyRow& target = rows_.at(row);
  for (const TPropertyValue& value : target.Values)
    if (value.Name == valueName) {
      target.Value = valueName;
      return true;
    }
  return false;
}

}  // namespace rxf

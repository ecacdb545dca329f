/*
 * Prices a position given on the command line. The currency and rates come from the input or from
 * the catalogue, and a new construction is shaped from the input. Its fittings are then applied
 * through a selection engine built over the catalogue. ChooseCurrency runs first so the model
 * context can carry the chosen currency and a pointer to the rates.
 */
#include "app/position_calc.h"

#include "catalogue/currency_list.h"
#include "selection/kit_assembly.h"

namespace rxf::app {

void ChooseCurrency(const TDM& dm, const TPositionInput& input, TCalculatedPosition& result) {
  if (input.Currencies)
    result.Rates = *input.Currencies;
  else
    LoadCurrencyList(dm, result.Rates);
  if (input.Currency) {
    result.Currency = *input.Currency;
  } else {
    const auto rows = dm.T_Currency().Rows();
    // An empty currency table gives currency 0; otherwise the currency is the ID of the table's
    // first row.
    result.Currency = rows.empty()
                          ? 0
                          : static_cast<std::int32_t>(
                                RowRef(dm.T_Currency().Table(), rows.front()).Integer("ID"));
  }
}

TCalculatedPosition CalculatePosition(const TDM& dm, const FormatSettings& formats,
                                      const TPositionInput& input, TKitTrace* trace) {
  TCalculatedPosition result;
  ChooseCurrency(dm, input, result);
  result.Position = std::make_unique<TrxfConstruction>();
  TrxfConstruction& position = *result.Position;
  position.FlugelMode = input.FlugelMode;
  position.SetShape(input.Shape, input.Fittings.Flugel1.DornType);

  const TSelectionContext selection{
      dm, formats, {}, input.DebugMode, input.OuterProfColor, input.InnerProfColor, trace};
  const TFittingsEngine engine(selection);
  const TModelContext model{dm, {result.Currency, &result.Rates}, engine};
  position.ApplyFurn(model, input.Fittings);
  return result;
}

}  // namespace rxf::app

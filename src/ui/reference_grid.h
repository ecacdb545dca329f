// A reference table of the catalogue in a dialog: its dataset, the model over it and the grid,
// made and destroyed together.
#pragma once

#include "ui/db_grid.h"

namespace rxf::ui {

struct TReferenceGrid {
  TReferenceGrid(TCatalogueEditor& editor, CatalogueTable table, std::vector<TGridColumn> columns,
                 const FormatSettings& formats, UiServices& ui, QWidget* parent)
      : DataSet(editor, table),
        Model(DataSet, std::move(columns), formats, ui),
        Grid(new TDBGrid(Model, parent)) {}

  // The grid goes first: it reads the model until it is gone.
  ~TReferenceGrid() { delete Grid; }
  TReferenceGrid(const TReferenceGrid&) = delete;
  TReferenceGrid& operator=(const TReferenceGrid&) = delete;

  // After an import the rows are those of the file and may be edited.
  void Reload() {
    Model.Run([] {});
  }

  TCatalogueDataSet DataSet;
  TDataSetModel Model;
  TDBGrid* Grid;  // owned by its parent widget
};

}  // namespace rxf::ui

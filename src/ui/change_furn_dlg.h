// TChangeFurnDlg ("Изменить"): the line editor of the item list: article (typed or picked with
// the article picker), count, length, comment and side number.
#pragma once

#include <QDialog>

#include "catalogue/data_module.h"
#include "foundation/format.h"
#include "foundation/ui_services.h"
#include "model/hand_items.h"

class QLineEdit;

namespace rxf::ui {

class TNumEdit;

class TChangeFurnDlg : public QDialog {
 public:
  TChangeFurnDlg(const TDM& dm, UiServices& ui, const FormatSettings& formats, QWidget* owner);

  // Runs the editor on values; on OK gives true and the edited values in values.
  bool Execute(THandItem& values);

  QLineEdit* Article() const { return article_; }
  TNumEdit* Count() const { return count_; }
  TNumEdit* Length() const { return length_; }
  QLineEdit* Comment() const { return comment_; }
  TNumEdit* SideNo() const { return sideNo_; }
  // The article button: the picker searching by ID.
  void PickArticle();

 private:
  const TDM& dm_;
  UiServices& ui_;
  QLineEdit* article_;
  TNumEdit* count_;
  TNumEdit* length_;
  QLineEdit* comment_;
  TNumEdit* sideNo_;
};

}  // namespace rxf::ui

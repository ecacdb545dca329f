// A combo box that picks one catalogue record by its identifier and shows its name. Its list is
// filled when it drops down, from the records its source offers at that moment (the filter of
// the moment); a chosen record that the source no longer offers stays shown. With clearing
// allowed, the Delete key empties it.
#pragma once

#include <QComboBox>
#include <functional>
#include <string>
#include <vector>

namespace rxf::ui {

struct TLookupEntry {
  std::string Id;  // Windows-1251
  QString Caption;
};

class TLookupCombo : public QComboBox {
 public:
  using Source = std::function<std::vector<TLookupEntry>()>;
  using CaptionOf = std::function<QString(const std::string& id)>;

  TLookupCombo(Source source, CaptionOf captionOf, QWidget* parent);

  const std::string& Id() const { return id_; }
  // Shows the record without reacting to the change.
  void SetId(const std::string& id);
  void SetClearable(bool clearable) { clearable_ = clearable; }
  // What the list offers at this moment.
  std::vector<TLookupEntry> Offer() const { return source_(); }

  // The user chose another record or cleared the combo.
  std::function<void()> OnChange;
  // The list closed (after OnChange when a record was chosen), or the combo was cleared.
  std::function<void()> OnCloseUp;

  void showPopup() override;
  void hidePopup() override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void ShowChosen();
  // Makes the record of the list row the chosen one; false when it already is, or for no row.
  bool Take(int index);
  void Notify(const std::function<void()>& handler);

  Source source_;
  CaptionOf captionOf_;
  std::string id_;
  bool clearable_ = false;
  bool open_ = false;
};

}  // namespace rxf::ui

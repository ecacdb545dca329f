// The header of a supplier export as its dialog holds it: the three formats share one set of
// fields, and each format uses those its dialog shows. The desktop fills them from its dialog,
// the command line from its options. Texts are Windows-1251; the file name is a Windows-1251 path
// text with "/" separators, as the configuration's folders are.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/datetime.h"

namespace rxf {

enum class TExportFormat {
  TBM,    // "ТБМ Навигатор", fixed-width text
  Vorne,  // "Ворне Бела", fixed-width text with prices, rows by article code
  XML,    // the XML order, which may be uploaded over FTP
};

struct TExportFields {
  std::string FirmID;    // "Шифр фирмы"
  std::string FirmName;  // "Наименование фирмы"
  std::int32_t OrderNo = 0;
  std::string OrderName;  // text formats: "Наименование заявки"
  TDateTime OrderDate = 0;
  std::string OrderList;  // XML: "Список заказов"
  std::string Comment;    // XML: "Комментарии"
  std::string FileName;   // "Файл экспорта"
  bool Upload = false;    // XML: "Загружать файл экспорта на FTP"
};

// The fields the remembered values fill, in the order they are filled.
enum class TExportField { FirmID, FirmName, OrderNo, OrderName, OrderList, OrderDate };

// The file name the dialog proposes whenever the firm code or the request number changes: the
// export folder, "/Z", the code, the number with at least four digits, and ".txt" for the text
// formats or ".xml". Both text formats therefore propose the same name.
std::string ExportFileName(TExportFormat format, std::string_view exportDir,
                           std::string_view firmID, std::int32_t orderNo);

}  // namespace rxf

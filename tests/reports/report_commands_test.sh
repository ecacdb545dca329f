#!/usr/bin/env bash
# ramulex report list, order print, selection print and report print on the demo configuration,
# in a home of their own: the demo order's reports as PDF files, read back with pdftotext, pdffonts
# and pdfinfo.
# Usage: report_commands_test.sh PATH/TO/ramulex PATH/TO/write_selection REPOSITORY
set -uo pipefail

ramulex=$1
write_selection=$2
repo=$3
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME=$home/home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data
mkdir -p "$HOME"
"$repo/scripts/register-demo" "$ramulex" >/dev/null || exit 1
demo=$XDG_DATA_HOME/ramulex/demo
orders=$demo/server/Orders
mkdir -p "$orders"
"$ramulex" order new --catalogue "$repo/data/demo/catalogue" --no DEMO-1 --customer "Демо-заказчик" \
  --out "$orders/DEMO-1.rfo370" "$repo"/data/demo/positions/*.json >/dev/null || exit 1
"$ramulex" order new --catalogue "$repo/data/demo/catalogue" --no DEMO-2 --customer "Второй" \
  --out "$orders/DEMO-2.rfo370" "$repo/data/demo/positions/okno-arochnoe.json" >/dev/null || exit 1
"$write_selection" "$home/sel.rfs370" "$orders" "$orders/DEMO-1.rfo370" "$orders/DEMO-2.rfo370" ||
  exit 1
cd "$home" || exit 1

source "$repo/tests/check_command.sh"

# Every font of the PDF embedded: pdffonts prints "yes" in its "emb" column for each.
fonts_embedded() {
  pdffonts "$1" | awk 'NR > 2 { if ($(NF-4) != "yes") bad = 1; n++ } END { exit (n == 0 || bad) }'
}

pages() {
  pdfinfo "$1" | awk '/^Pages:/ { print $2 }'
}

# --- The report list

check "report list" 0 "Group  Use  Print  Copies  Template  Name
11     1    yes    2       found     Бланк заказа (%order-form.xml)
11     1    yes    1       found     Спецификация комплектов фурнитуры (%kit-spec.xml)
11     1    no     1       found     Ведомость материалов заказа (по наименованию) (%order-matlist.xml)" \
  "$ramulex" report list --config Demo
check "report list --all" 0 "*
11     0    no     1       found     Ведомость материалов заказа (по коду) (%order-matlist-by-code.xml)" \
  "$ramulex" report list --config Demo --all
check "report list --selection" 0 "*
12     1    yes    1       found     Ведомость материалов выборки (%selection-matlist.xml)" \
  "$ramulex" report list --config Demo --selection

# --- The order's group: the order form twice, the kit specification once

check "order print --group" 0 "Wrote * pages to group.pdf" \
  "$ramulex" order print "$orders/DEMO-1.rfo370" --config Demo --group --pdf group.pdf
text=$(pdftotext -layout group.pdf - 2>/dev/null)
for expected in "ЗАКАЗ № DEMO-1" "Демо-заказчик" "Итого:" "Всего к оплате:" "Страница 1 из" \
  "СПЕЦИФИКАЦИЯ КОМПЛЕКТОВ ФУРНИТУРЫ" "Угловой переключатель 90°" 'ООО "Демо-Окна"'; do
  [[ $text == *"$expected"* ]] || { echo "FAILED group.pdf lacks \"$expected\""; failures=$((failures + 1)); }
done
[[ $(pdfinfo group.pdf) == *"Title:"*"group"*"Creator:"*"Ramulex"* ]] ||
  { echo "FAILED group.pdf lacks its title or creator"; pdfinfo group.pdf; failures=$((failures + 1)); }
fonts_embedded group.pdf || { echo "FAILED group.pdf has fonts not embedded"; pdffonts group.pdf; failures=$((failures + 1)); }

check "order print --report" 0 "Wrote * pages to form.pdf" \
  "$ramulex" order print "$orders/DEMO-1.rfo370" --config Demo --report "Бланк заказа" --pdf form.pdf
form_pages=$(pages form.pdf)
check "order print of the kit specification" 0 "Wrote * pages to kits.pdf" \
  "$ramulex" order print "$orders/DEMO-1.rfo370" --config Demo \
  --report "Спецификация комплектов фурнитуры" --pdf kits.pdf
# The order form's row asks for two copies, --report prints them as well.
[ $((form_pages % 2)) = 0 ] && [ "$(pages group.pdf)" = $((form_pages + $(pages kits.pdf))) ] ||
  { echo "FAILED group.pdf: $(pages group.pdf) pages, the form $form_pages"; failures=$((failures + 1)); }

check "order print of the material list" 0 "Wrote * pages to matlist.pdf" \
  "$ramulex" order print "$orders/DEMO-1.rfo370" --config Demo \
  --report "Ведомость материалов заказа (по наименованию)" --pdf matlist.pdf
[[ $(pdftotext -layout matlist.pdf - 2>/dev/null) == *"Итого:"*"52 115,74"* ]] ||
  { echo "FAILED matlist.pdf lacks the total 52 115,74"; failures=$((failures + 1)); }

check "selection print --group" 0 "Wrote * pages to selection.pdf" \
  "$ramulex" selection print "$home/sel.rfs370" --config Demo --group --pdf selection.pdf
[[ $(pdftotext -layout selection.pdf - 2>/dev/null) == *"ВЕДОМОСТЬ МАТЕРИАЛОВ ВЫБОРКИ № V-1"*"DEMO-2"* ]] ||
  { echo "FAILED selection.pdf lacks its header or the second order"; failures=$((failures + 1)); }

check "report print of the catalogue list" 0 "Wrote * pages to catalogue.pdf" \
  "$ramulex" report print --config Demo --report "Каталог артикулов" --pdf catalogue.pdf
[[ $(pdftotext -layout catalogue.pdf - 2>/dev/null) == *"FT10111"*"Привод 400-599 мм"* ]] ||
  { echo "FAILED catalogue.pdf lacks the catalogue rows"; failures=$((failures + 1)); }

# --- Refusals

check "both --report and --group" 2 "ramulex order print: give either --report NAME or --group" \
  "$ramulex" order print "$orders/DEMO-1.rfo370" --config Demo --group --report "Бланк заказа" --pdf x.pdf
check "no output" 2 "ramulex order print: give either --pdf OUT or --printer NAME" \
  "$ramulex" order print "$orders/DEMO-1.rfo370" --config Demo --group
check "unknown report" 2 "ramulex order print: no report \"Счет\" (ramulex report list shows them)" \
  "$ramulex" order print "$orders/DEMO-1.rfo370" --config Demo --report "Счет" --pdf x.pdf
check "unknown printer" 2 "ramulex order print: no printer \"Nowhere\"" \
  "$ramulex" order print "$orders/DEMO-1.rfo370" --config Demo --group --printer Nowhere
rm "$demo/reports/kit-spec.xml"
check "a missing template stops the group" 1 "Невозможно найти файл отчета!
*KIT-SPEC.XML*" \
  "$ramulex" order print "$orders/DEMO-1.rfo370" --config Demo --group --pdf partial.pdf
[ -f partial.pdf ] || { echo "FAILED what was printed before the missing template is kept"; failures=$((failures + 1)); }

exit $((failures > 0))

#!/usr/bin/env bash
# ramulex order export and selection export, on the order and selection files that
# documents_fixtures writes, in a home of their own, with a loopback FTP server for the uploads.
# Usage: export_commands_test.sh PATH/TO/ramulex PATH/TO/documents_fixtures REPOSITORY
set -uo pipefail

ramulex=$1
fixtures=$2
repo=$3
home=$(mktemp -d)
server_pid=""
cleanup() {
  [ -n "$server_pid" ] && kill "$server_pid" && wait "$server_pid" 2>/dev/null
  rm -rf "$home"
}
trap cleanup EXIT
export HOME=$home/home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data
mkdir -p "$HOME" "$home/cat" "$home/short" "$home/rep" "$home/remote/in"
cp "$repo/tests/data/exports/catalogue/"* "$home/cat/"
cp "$repo/tests/data/exports/catalogue/"* "$home/short/"
echo "D-400,PD-400,TD-400,,Анкер,шт,1.2345,0,2,0" >>"$home/cat/Catalog.csv"
"$fixtures" "$home/server" || exit 1
orders=$home/server/Orders
export_dir=$home/server/Export
cd "$home" || exit 1

/usr/bin/python3 "$repo/tests/exports/ftp_server.py" "$home/remote" "$home/ftp.log" >"$home/port" &
server_pid=$!
for _ in $(seq 50); do [ -s "$home/port" ] && break; sleep 0.1; done
port=$(cat "$home/port")

# The settings file: the firm, and the FTP account (user name and password as hexadecimal bytes).
settings() {
  printf '[Firm]\r\nName=ООО «Окна»\r\nINN=7701\r\n[FTP]\r\nftpHost=127.0.0.1\r\nftpPort=%s\r\n' "$1" |
    iconv -f UTF-8 -t CP1251
  printf 'ftpUserName=75736572\r\nftpPassword=%s\r\nftpDir=in\r\nftpUpload=0\r\n' "$2"
}
settings "$port" 736563726574 >cat/RXFurniture.ini
cp cat/RXFurniture.ini short/
"$ramulex" config add T --catalogue cat --server server --reports rep || exit 1
"$ramulex" config add Short --catalogue short --server server --reports rep || exit 1

source "$repo/tests/check_command.sh"

# A file in UTF-8 as the export writes it: Windows-1251, every line ended by CR LF.
as_export() { sed 's/$/\r/' | iconv -f UTF-8 -t CP1251; }
same_file() { cmp -s "$1" "$2" && echo same || echo different; }
blanks() { printf '%*s' "$1" ''; }
hyphens80=$(printf '%080d' 0 | tr 0 -)

# --- The text formats

check "tbm: the first export" 0 "" "$ramulex" order export tbm "$orders/A.rfo370" --config T \
  --date 15.01.2020
{
  echo "$(blanks 20)Шифр фирмы 0000"
  echo "$(blanks 20)Фирма ООО «Окна»"
  echo "$(blanks 20)Заявка № 1"
  echo "$(blanks 20)Название A-1"
  echo "$(blanks 20)Дата заявки 15.01.2020"
  echo "$hyphens80"
  echo "    Артикул                       Название                      Кол.  Ед.изм.   "
  echo "$hyphens80"
  echo "TB-100          Петля$(blanks 40)      4       шт"
  echo "$(blanks 16)Ручка оконная двусторонняя с ключом и замком       2   компл."
  echo "$(blanks 16)Винт$(blanks 41)      4        м"
  echo "$hyphens80"
  blanks 80 && echo
  echo "$(blanks 20)Заявку составил________________________$(blanks 21)"
} | as_export >expected.txt
check "tbm: the file byte for byte" 0 same same_file expected.txt "$export_dir/Z00000001.txt"

check "tbm: the next export takes the next number" 0 "" \
  "$ramulex" order export tbm "$orders/A.rfo370" --config T
check "tbm: its file" 0 "Z00000001.txt
Z00000002.txt" ls "$export_dir"
cp "$export_dir/Z00000001.txt" before.txt
check "tbm: an existing file is kept without --overwrite" 1 \
  "Файл \[$export_dir/Z00000001.txt] уже существует!
Переписать?" "$ramulex" order export tbm "$orders/A.rfo370" --config T --number 1 --name X
check "tbm: unchanged" 0 same same_file before.txt "$export_dir/Z00000001.txt"
check "tbm: the refused export's number was remembered" 1 \
  "Файл \[$export_dir/Z00000002.txt] уже существует!
Переписать?" "$ramulex" order export tbm "$orders/A.rfo370" --config T
check "tbm: --overwrite replaces it" 0 "" "$ramulex" order export tbm "$orders/A.rfo370" \
  --config T --number 1 --name "Заявка А" --overwrite
check "tbm: the replaced file" 0 "*Заявка № 1*Название Заявка А*" \
  bash -c "iconv -f CP1251 -t UTF-8 '$export_dir/Z00000001.txt'"

check "vorne: code and number give the name" 0 "" "$ramulex" order export vorne \
  "$orders/A.rfo370" --config T --firm-id 12 --number 34 --firm-name Поставщик
check "vorne: rows by code, with prices" 0 "*Фирма Поставщик
*PA-100          Петля$(blanks 40)      4       шт          12,3400           0,0000          12,3400          49,3600
$(blanks 16)Ручка оконная двусторонняя с ключом и замком       2   компл.           5,0000           0,0000           5,0000          10,0000
PC-300          Винт$(blanks 41)      4        м          46,2500           0,0000          46,2500         185,0000
*" bash -c "iconv -f CP1251 -t UTF-8 '$export_dir/Z120034.txt' | tr -d '\r'"
check "vorne: --out names the file" 0 "" "$ramulex" order export vorne "$orders/A.rfo370" \
  --config T --out "$home/out/vorne.txt"
check "vorne: the file in its new folder" 0 "*Заявка № 35*" \
  bash -c "iconv -f CP1251 -t UTF-8 '$home/out/vorne.txt'"

check "selection: tbm rows by code at today's prices" 0 "" "$ramulex" selection export tbm \
  server/Selection/sel.rfs370 --config T --out sel.txt
check "selection: the rows" 0 "*Название 
*TB-100          Петля*
*Ручка*
*Винт*
TD-400          Анкер*" bash -c "iconv -f CP1251 -t UTF-8 sel.txt | tr -d '\r'"

check "a code missing from the catalogue" 1 "Ошибка записи данных в файл экспорта ТБМ Навигатор missing.txt!
В каталоге отсутствуют данные для \[D-400]!
(Поиск \[Наименование] через \[Код])" "$ramulex" order export tbm "$orders/B.rfo370" --config Short \
  --out missing.txt
check "nothing written" 1 "" test -e missing.txt
touch plain
check "a file that cannot be created" 1 "*plain/x.txt*" "$ramulex" order export tbm \
  "$orders/A.rfo370" --config T --out plain/x.txt

# --- The XML order and its upload

check "xml: the order" 0 "" "$ramulex" order export xml "$orders/A.rfo370" --config T \
  --date 15.01.2020 --comment "Срочно & <быстро>"
check "xml: the file byte for byte" 0 '<?xml version="1.0"?><Order Type="XML Order File" FileName="Z77010001.xml"><Property CustomerID="7701" Customer="ООО «Окна»" No="1" OrderList="A-1" Comment="Срочно &amp; &lt;быстро>" Date="15.01.2020"/><ItemList><Item Article="PA-100" Article2="TB-100" Article3="P3-100" Name="Петля" Number="4"/><Item Article="B-200" Article2="B-200" Article3="B-200" Name="Ручка оконная двусторонняя с ключом и замком белая RAL 9016" Number="2"/><Item Article="PC-300" Article2="C-300" Article3="C-300" Name="  Винт  " Number="4"/></ItemList></Order>' \
  cat "$export_dir/Z77010001.xml"
check "xml: uploaded" 0 "Заявка сохранена на сервер FTP." "$ramulex" order export xml \
  "$orders/A.rfo370" --config T --order-list "A-1, A-2" --upload
check "xml: on the server under its name only" 0 "Z77010002.xml" ls "$home/remote/in"
check "xml: the same bytes" 0 same same_file "$export_dir/Z77010002.xml" \
  "$home/remote/in/Z77010002.xml"
check "xml: a declined overwrite still sends the file that is there" 1 \
  "Файл \[$export_dir/Z77010001.xml] уже существует!
Переписать?
Заявка сохранена на сервер FTP." "$ramulex" order export xml "$orders/A.rfo370" --config T \
  --number 1 --upload
check "xml: sent as it was" 0 same same_file "$export_dir/Z77010001.xml" \
  "$home/remote/in/Z77010001.xml"
settings "$port" 77726F6E67 >cat/RXFurniture.ini
check "xml: a refused login" 1 "Неудачная попытка отправки файла на сервер. 530 Authentication failed." \
  "$ramulex" order export xml "$orders/A.rfo370" --config T --upload --out refused.xml
check "xml: the export stays" 0 "*<Order*" cat refused.xml
settings "$port" 736563726574 >cat/RXFurniture.ini
check "xml: a failed build is neither written nor sent" 1 "Ошибка записи данных в файл экспорта XML b.xml!
В каталоге отсутствуют данные для \[D-400]!
(Поиск \[Наименование] через \[Код])" "$ramulex" order export xml "$orders/B.rfo370" \
  --config Short --upload --out b.xml
check "xml: nothing written" 1 "" test -e b.xml
check "xml: nothing on the server" 0 "Z77010001.xml
Z77010002.xml" ls "$home/remote/in"
check "selection: xml" 0 "" "$ramulex" selection export xml server/Selection/sel.rfs370 --config T \
  --out sel.xml
check "selection: its order list and items by code" 0 '*OrderList="" *<Item Article="PA-100"*<Item Article="B-200"*<Item Article="PC-300"*<Item Article="PD-400" Article2="TD-400" Article3="D-400" Name="Анкер" Number="8"/></ItemList></Order>' \
  cat sel.xml

# --- The remembered number that cannot grow

/usr/bin/python3 - "$XDG_CONFIG_HOME/ramulex/user-store.json" <<'EOF'
import json, sys
store = json.load(open(sys.argv[1]))
store["\\SoftWare\\Korvat\\Ramulex\\Vavavozur380\\TBM"]["OrderNo"] = {"integer": 2147483647}
json.dump(store, open(sys.argv[1], "w"))
EOF
cp "$XDG_CONFIG_HOME/ramulex/user-store.json" store-before.json
overflow="Ошибка загрузки параметров из системного реестра!
(Переполнение целого: сохранённый номер заявки 2147483647 нельзя увеличить на 1)"
check "overflow: stops without the fields it left empty" 1 "$overflow
ramulex order export: the remembered values stopped short; --name, --date must be given to go on" \
  "$ramulex" order export tbm "$orders/A.rfo370" --config T --number 5
check "overflow: nothing remembered" 0 same same_file store-before.json \
  "$XDG_CONFIG_HOME/ramulex/user-store.json"
check "overflow: goes on with every field given" 0 "$overflow" "$ramulex" order export tbm \
  "$orders/A.rfo370" --config T --number 5 --name A-1 --date 01.02.2020
check "overflow: the file" 0 "*Заявка № 5*Дата заявки 01.02.2020*" \
  bash -c "iconv -f CP1251 -t UTF-8 '$export_dir/Z00000005.txt'"

# --- Bad input changes nothing

cp "$XDG_CONFIG_HOME/ramulex/user-store.json" store-before.json

check "--name with xml" 2 \
  "ramulex order export: --name applies to tbm and vorne; the xml format takes --order-list" \
  "$ramulex" order export xml "$orders/A.rfo370" --config T --name X
check "--upload with tbm" 2 "ramulex order export: --upload applies to the xml format only" \
  "$ramulex" order export tbm "$orders/A.rfo370" --config T --upload
check "a number that is not one" 2 "*--number*" \
  "$ramulex" order export tbm "$orders/A.rfo370" --config T --number 1x
check "a date that does not exist" 2 \
  'ramulex order export: --date "31.02.2020" is not a date dd.mm.yyyy' \
  "$ramulex" order export tbm "$orders/A.rfo370" --config T --date 31.02.2020
check "a text without a Windows-1251 form" 2 \
  "ramulex selection export: --comment holds a character without a Windows-1251 form" \
  "$ramulex" selection export xml server/Selection/sel.rfs370 --config T --comment "中"
check "an unknown format" 2 "*FORMAT*" "$ramulex" order export csv "$orders/A.rfo370" --config T
check "an unknown configuration" 2 \
  'ramulex order export: no configuration "X" (ramulex config list shows them)' \
  "$ramulex" order export tbm "$orders/A.rfo370" --config X
check "no order file" 2 'ramulex order export: "none.rfo370" is not an order file' \
  "$ramulex" order export tbm none.rfo370 --config T
check "a damaged order" 1 "Ошибка загрузки заказа!
(Неожиданный конец файла на 1876-м байте)" "$ramulex" order export tbm "$orders/broken.rfo370" \
  --config T
check "nothing remembered by bad input" 0 same same_file store-before.json \
  "$XDG_CONFIG_HOME/ramulex/user-store.json"

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "all checks passed"

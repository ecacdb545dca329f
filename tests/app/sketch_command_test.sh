#!/usr/bin/env bash
# ramulex sketch as a caller sees it: the recorded drawing, the three picture files, bad input.
# Usage: sketch_command_test.sh PATH/TO/ramulex REPOSITORY pictures|no-pictures
# (no-pictures: a build without Qt, where --out must say it is not available).
set -uo pipefail

ramulex=$1
repo=$2
pictures=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1

source "$repo/tests/check_command.sh"

catalogue=$repo/data/demo/catalogue
positions=$repo/data/demo/positions
two_sashes=$positions/okno-2-stvorki-impost-1210.json
sketch() { "$ramulex" sketch --catalogue "$catalogue" "$@"; }

# json_check NAME PYTHON_CONDITION FILE: the condition over the parsed document `d` holds.
json_check() {
  local name=$1 condition=$2 file=$3
  if ! python3 -c "import json, sys; d = json.load(open(sys.argv[1])); sys.exit(0 if ($condition) else 1)" \
    "$file"; then
    printf 'FAILED %s\n  condition: %s\n' "$name" "$condition"
    failures=$((failures + 1))
  fi
}

printf '{"Width": 0, "Height": 1400}' >zero-width.json
printf '{"Width": 1000, "Height": 1400, "FurnSys": "1204", "Flugel1": {"ComplectID": "NONE"}}' \
  >no-such-kit.json
printf '{"Width": ' >broken.json

# --- The recorded drawing

check "json of two sashes" 0 '{
  "Size": \[
    800,
    600
  \],
  "Options": \[
    0,
    1,
    2
  \],
  "RowHeight": 15,
  "Scale": *,
  "Offset": \[*\],
  "Grid": {*},
  "Calls": \[
    {
      "Op": "SetMapping",*
    {
      "Op": "RestoreMapping"
    }
  \]
}' sketch --format json "$two_sashes"
sketch --format json "$two_sashes" >two-sashes.json
json_check "the two sashes side by side and the overall width below" \
  'd["Grid"] == {"Horz": [[[0, 600], [600, 1200]], [[0, 1200]]], "Vert": [[[0, 1300]]]}' \
  two-sashes.json
json_check "contour, opening marks, handles and labels" \
  '[sum(c["Op"] == op for c in d["Calls"]) for op in ("Line", "Polyline", "Polygon", "Text")][1:] == [4, 4, 4]' \
  two-sashes.json
json_check "labels in whole millimetres" \
  '[c["Text"] for c in d["Calls"] if c["Op"] == "Text"] == ["600", "600", "1200", "1300"]' \
  two-sashes.json

sketch --format json --no-dimensions --size 300x200 "$two_sashes" >plain.json
json_check "no dimensions" \
  'd["Size"] == [300, 200] and d["Options"] == [] and d["Grid"] == {"Horz": [], "Vert": []} and not [c for c in d["Calls"] if c["Op"] == "Text"]' \
  plain.json

check "zero width draws nothing" 0 '*"Scale": 0.0,*"Calls": \[\]
}' sketch --format json zero-width.json

# --- Failures, as calc reports them

check "a failed calculation" 1 '{
  "Error": "*"
}' sketch --format json no-such-kit.json
check "malformed position" 2 "ramulex sketch: malformed JSON*" sketch --format json broken.json
check "missing position" 2 "ramulex sketch: *" sketch --format json none.json

# --- Bad options

for size in 49x600 800x10001 800 0x0 800x600x1 -800x600 800X600; do
  check "size $size" 2 "ramulex sketch: --size must be WxH, whole pixels from 50 to 10000, not \"$size\"" \
    sketch --size "$size" --format json "$two_sashes"
done
check "the smallest size" 0 '{*"Size": \[
    50,
    50
  \],*' sketch --size 50x50 --format json "$two_sashes"
check "the largest size" 0 '{*"Size": \[
    10000,
    10000
  \],*' sketch --size 10000x10000 --format json "$two_sashes"
check "a picture format not known" 2 \
  'ramulex sketch: --out must name a .svg, .png or .pdf file, not "sketch.jpg"' \
  sketch --out sketch.jpg "$two_sashes"
check "no file of a bad extension" 2 "*No such file*" ls sketch.jpg
check "a file without extension" 2 'ramulex sketch: --out must name *' \
  sketch --out sketch "$two_sashes"
check "neither output" 2 "ramulex sketch: give either --out FILE or --format json" \
  sketch "$two_sashes"
check "both outputs" 2 "ramulex sketch: give either --out FILE or --format json" \
  sketch --out sketch.png --format json "$two_sashes"
check "another format" 2 "--format: xml not in {json}*" sketch --format xml "$two_sashes"

# --- Pictures

if [ "$pictures" = "pictures" ]; then
  check "svg" 0 "" sketch --out sketch.svg "$two_sashes"
  check "an svg document of 800 x 600" 0 '*<svg *viewBox="0 0 800 600"*</svg>*' cat sketch.svg
  check "png" 0 "" sketch --size 300x300 --out sketch.png "$two_sashes"
  check "a png image of 300 x 300" 0 "300 300" python3 -c "
import struct, sys
data = open('sketch.png', 'rb').read()
assert data[:8] == b'\x89PNG\r\n\x1a\n'
print(*struct.unpack('>II', data[16:24]))"
  check "png in upper case" 0 "" sketch --out SKETCH.PNG "$two_sashes"
  check "pdf" 0 "" sketch --size 1000x700 --out sketch.pdf "$two_sashes"
  check "one pdf page of 1000 x 700 points" 0 "*Pages: *1*Page size: *1000 x 700 pts*" \
    pdfinfo sketch.pdf
  check "a zero-size position makes a white picture" 0 "" sketch --out zero.png zero-width.json
  check "an unwritable picture" 2 "ramulex sketch: *nowhere/sketch.png*" \
    sketch --out nowhere/sketch.png "$two_sashes"
  printf 'earlier' >kept.png
  check "a failed calculation keeps an earlier picture" 1 '{*"Error"*}' \
    sketch --out kept.png no-such-kit.json
  check "the earlier picture" 0 "earlier" cat kept.png
else
  check "no pictures without Qt" 2 "ramulex sketch: this ramulex was built without Qt*" \
    sketch --out sketch.png "$two_sashes"
fi

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "all checks passed"

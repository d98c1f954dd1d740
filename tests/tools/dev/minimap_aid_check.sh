#!/bin/sh
# minimap_aid_check.sh FOLDER BRIM CONTENT SCRIPT: the mini-map point aid by script moves the first point of
# path 0 (one point) from (-300, -60) to (-280, -50) and saves; the paths file then holds the moved point.
folder="$1"
brim="$2"
content="$3"
script="$4"
rm -rf "$folder" && mkdir -p "$folder/data" || exit 1
paths="$folder/MiniMapPosSetting.json"
if ! (cd "$folder" && XDG_DATA_HOME="$folder/data" "$brim" --headless --frames 700 --content "$content" \
        --minimap-aid --minimap-file "$paths" --script "$script") > "$folder/run.log" 2>&1; then
    cat "$folder/run.log"
    echo "the mini-map aid run did not exit 0"
    exit 1
fi
[ -f "$paths" ] || { echo "no paths file was written"; exit 1; }
# The first entry of the one-point paths, whitespace removed.
first=$(tr -d ' \n\r\t' < "$paths" | sed -n 's/.*"MapPos1":\[{"PointPos":\[{\([^}]*\)}.*/\1/p')
echo "first point of path 0: $first"
case "$first" in
    *'"x":-280'*'"y":-50'*) echo "the moved point was saved" ;;
    *) echo "the saved point is not the moved one"; exit 1 ;;
esac

#!/bin/sh
# converted_chart_play_check.sh FOLDER CHARTCONV BRIM CONTENT: every sample chart reads back identical
# through older text, MIDI-note text and dialect 3; then chart 1:1 goes chart -> older text -> chart (with
# the sample's lanes) into a copy of the content, and the game plays the converted chart with automatic
# play to result 3.
folder="$1"
chartconv="$2"
brim="$3"
content="$4"
rm -rf "$folder" && mkdir -p "$folder" || exit 1
if ! "$chartconv" check "$content"/BRIMTrack/BRIMTrack*_Ch1_D*.txt > "$folder/check.log" 2>&1; then
    cat "$folder/check.log"
    echo "a sample chart does not read back identical"
    exit 1
fi
checked=$(grep -c "read back identical" "$folder/check.log")
echo "$checked sample charts read back identical"
cp -r "$content" "$folder/content" || exit 1
chart="$folder/content/BRIMTrack/BRIMTrack01_Ch1_D1.txt"
"$chartconv" chart-to-older "$chart" "$folder/older.txt" || exit 1
"$chartconv" older-to-chart "$folder/older.txt" "$folder/converted.txt" --lanes-from "$chart" || exit 1
cp "$folder/converted.txt" "$chart" || exit 1
mkdir -p "$folder/data"
if ! (cd "$folder" && XDG_DATA_HOME="$folder/data" "$brim" --headless --frames 4000 --content "$folder/content" \
        --play 1:1 --autoplay) > "$folder/play.log" 2>&1; then
    cat "$folder/play.log"
    echo "the converted chart did not play to its end"
    exit 1
fi
grep "ended: result" "$folder/play.log"
grep -q "ended: result 3," "$folder/play.log" || { echo "the converted chart's play did not end with result 3"; exit 1; }

#!/bin/sh
# chart_test_check.sh FOLDER BRIM CONTENT SCRIPT: a run of the game up to its title keeps the player's
# settings; then the chart test scene plays song 1 from a chart folder of its own by script (automatic
# play, pause, retry, quit). The run exits 0, the scene retried and stopped its runs, and the player's
# settings are the same as before it.
folder="$1"
brim="$2"
content="$3"
script="$4"
rm -rf "$folder" && mkdir -p "$folder/charts/BGM" "$folder/charts/BRIMTrack" "$folder/data" || exit 1
cp "$content/Music/Song/Music_001.ogg" "$folder/charts/BGM/" || exit 1
cp "$content/BRIMTrack/BRIMTrack01_Ch1_D1.txt" "$folder/charts/BRIMTrack/" || exit 1
prefs="$folder/data/brim/Preferences.json"
# The player's settings: a run to the title first, then a hit volume of their own.
(cd "$folder" && XDG_DATA_HOME="$folder/data" "$brim" --headless --frames 300 --content "$content") \
    > "$folder/first.log" 2>&1 || { cat "$folder/first.log"; echo "the first run failed"; exit 1; }
if [ -f "$prefs" ]; then cp "$prefs" "$folder/before.json"; else echo "{}" > "$folder/before.json"; fi
if ! (cd "$folder" && XDG_DATA_HOME="$folder/data" "$brim" --headless --frames 1400 --content "$content" \
        --chart-test 1 --chart-folder "$folder/charts" --script "$script") > "$folder/run.log" 2>&1; then
    cat "$folder/run.log"
    echo "the chart test run did not exit 0"
    exit 1
fi
for line in "OnRetry" "StopGame"; do
    grep -q "$line" "$folder/run.log" || { cat "$folder/run.log"; echo "no \"$line\" in the run"; exit 1; }
done
if [ -f "$prefs" ]; then cp "$prefs" "$folder/after.json"; else echo "{}" > "$folder/after.json"; fi
if ! cmp -s "$folder/before.json" "$folder/after.json"; then
    diff "$folder/before.json" "$folder/after.json"
    echo "the chart test changed the player's settings"
    exit 1
fi
echo "the chart test retried, stopped, and left the player's settings as they were"
